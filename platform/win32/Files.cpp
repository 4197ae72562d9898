// fileExists and writeFile. A file is written whole under a temporary name in its own folder
// and only then moved to its name, so an interrupted or failed write never leaves a partial
// file that would pass for the real one at the next start.
#include <windows.h>

#include "platform/Platform.h"
#include "platform/win32/Encoding.h"
#include "platform/win32/Handles.h"

namespace {

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash + 1);
}

bool writeAll(HANDLE file, const EmbeddedImage& image) {
    std::size_t written = 0;
    while (written < image.size) {
        const std::size_t chunk = image.size - written < 1u << 20 ? image.size - written : 1u << 20;
        DWORD done = 0;
        if (!WriteFile(file, image.data + written, static_cast<DWORD>(chunk), &done, nullptr) || done == 0) return false;
        written += done;
    }
    return FlushFileBuffers(file) != FALSE;
}

}  // namespace

int fileExists(const Text& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
}

bool writeFile(const Text& path, const EmbeddedImage& image) {
    const std::wstring target = toWide(path);
    if (target.empty()) return false;
    wchar_t temporary[MAX_PATH];
    if (GetTempFileNameW(folderOf(target).c_str(), L"~wr", 0, temporary) == 0) return false;

    bool complete = false;
    {
        UniqueFile file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        complete = file && writeAll(file.get(), image);
    }
    // Without MOVEFILE_REPLACE_EXISTING: a file that appeared under the name meanwhile stays.
    if (complete && MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    DeleteFileW(temporary);
    return false;
}
