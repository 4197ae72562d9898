// Binds SkinH_Attach_Ex of the skin engine library at the first call. The library is loaded
// from the Windows system directory only: a file of that name beside the program or in the
// current directory (a downloads folder) must never run inside it.
#include <windows.h>

#include "platform/Platform.h"
#include "platform/win32/Encoding.h"

#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#endif

namespace {

using AttachEntry = int(WINAPI*)(const char*, const char*);

HMODULE loadFromSystemDirectory(const std::wstring& name) {
    HMODULE module = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return module;
    // Systems without the search flags: name the file by its full path instead.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// The library stays loaded for the life of the process: its hooks keep drawing the windows.
AttachEntry bindAttachEntry() {
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = loadFromSystemDirectory(toWide(kSkinEngineLibraryName));
    SetErrorMode(previousMode);
    if (module == nullptr) return nullptr;
    auto entry = reinterpret_cast<AttachEntry>(reinterpret_cast<void*>(GetProcAddress(module, "SkinH_Attach_Ex")));
    if (entry == nullptr) FreeLibrary(module);
    return entry;
}

}  // namespace

int callSkinAttach(const char* skinPath, const char* password) {
    static const AttachEntry entry = bindAttachEntry();
    if (entry == nullptr) return -1;  // no library or no entry: the windows stay unskinned
    return entry(skinPath, password);
}
