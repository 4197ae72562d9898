// specialFolder: the Windows system directory and the temporary-files directory, as CP936
// texts that end with a backslash.
#include <windows.h>

#include "platform/Platform.h"
#include "platform/win32/Encoding.h"

namespace {

std::wstring withSeparator(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\') folder.push_back(L'\\');
    return folder;
}

std::wstring systemDirectory() {
    wchar_t buffer[MAX_PATH];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    return std::wstring(buffer, length);
}

std::wstring tempDirectory() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) return std::wstring();
    return std::wstring(buffer, length);
}

// A folder whose name has characters outside code page 936 (a user name in another script)
// is handed on by its short name, which is plain ASCII, rather than as a garbled path.
Text folderText(const std::wstring& folder) {
    bool lossy = false;
    Text text = toText(folder, &lossy);
    if (!lossy) return text;
    wchar_t shortName[MAX_PATH];
    const DWORD length = GetShortPathNameW(folder.c_str(), shortName, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return Text();
    text = toText(withSeparator(std::wstring(shortName, length)), &lossy);
    return lossy ? Text() : text;
}

}  // namespace

Text specialFolder(int code) {
    switch (code) {
        case systemFolderCode: return folderText(withSeparator(systemDirectory()));
        case tempFolderCode: return folderText(withSeparator(tempDirectory()));
        default: return Text();
    }
}
