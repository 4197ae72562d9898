/*
 * Turns a path word into a Windows path, and puts two folders into the process's environment,
 * where later expandPath calls find them as %SYSTEMDIR% and %TEMPDIR%.
 */
#include "tests/e2e/driver/Paths.h"

#include <windows.h>

std::wstring expandPath(const std::wstring& word) {
    std::wstring path(32768, L'\0');
    const DWORD length = ExpandEnvironmentStringsW(word.c_str(), path.data(), static_cast<DWORD>(path.size()));
    // The returned length counts the terminating null, hence the - 1; a failed or too long
    // expansion gives an empty path.
    path.resize(length > 0 && length <= path.size() ? length - 1 : 0);
    for (auto& c : path) {
        if (c == L'/') c = L'\\';
    }
    // /tmp/a is \tmp\a by now and becomes Z:\tmp\a, while \\host\share keeps its double lead.
    if (!path.empty() && path[0] == L'\\' && (path.size() < 2 || path[1] != L'\\')) path = L"Z:" + path;
    return path;
}

bool publishProgramFolders() {
    wchar_t system[MAX_PATH] = L"";
    wchar_t temporary[MAX_PATH + 1] = L"";
    const UINT systemLength = GetSystemDirectoryW(system, MAX_PATH);
    const DWORD tempLength = GetTempPathW(MAX_PATH + 1, temporary);
    if (systemLength == 0 || systemLength >= MAX_PATH || tempLength == 0 || tempLength > MAX_PATH) return false;
    if (temporary[tempLength - 1] == L'\\') temporary[tempLength - 1] = L'\0';
    return SetEnvironmentVariableW(L"SYSTEMDIR", system) && SetEnvironmentVariableW(L"TEMPDIR", temporary);
}
