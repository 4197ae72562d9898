// Entry point and exports of SkinH_EL.dll. Built without the C runtime: the loader calls
// engineEntry directly.
#include <windows.h>

#include "skinengine/DefaultSkin.h"
#include "skinengine/Engine.h"
#include "skinengine/SkinFile.h"

extern "C" BOOL WINAPI engineEntry(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        engineProcessAttach(module);
    } else if (reason == DLL_THREAD_DETACH) {
        engineThreadDetach();  // each painting thread has a paint buffer
    } else if (reason == DLL_PROCESS_DETACH) {
        engineProcessDetach(reserved == nullptr);
    }
    return TRUE;
}

// Reads the skin at skinPath (code page 936) and skins every window of the calling thread,
// those that exist and those created later. Our skins carry no password: the argument is
// accepted and not needed. Returns 0, with every window left as it is, when the file is
// missing or is not a skin; a later call with a good file replaces the skin.
extern "C" int WINAPI SkinH_Attach_Ex(const char* skinPath, const char* password) {
    (void)password;
    Skin skin;
    if (!loadSkinFile(skinPath, skin)) return 0;
    return attachToThread(skin) ? 1 : 0;
}

// Attaches the engine's built-in skin (DefaultSkin.cpp) to the calling thread's windows,
// exactly as SkinH_Attach_Ex attaches one from a file. The program does not call it; it is
// there for callers that have no skin file.
extern "C" int WINAPI SkinH_Attach() {
    return attachToThread(kDefaultSkin) ? 1 : 0;
}
