// Entry point and exports of SkinH_EL.dll. Built without the C runtime: the loader calls
// engineEntry directly.
#include <windows.h>

extern "C" BOOL WINAPI engineEntry(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

extern "C" int WINAPI SkinH_Attach_Ex(const char* skinPath, const char* password) {
    (void)skinPath;
    (void)password;
    return 0;
}

extern "C" int WINAPI SkinH_Attach() {
    return 0;
}
