/*
 * Converts the path, opens the file, checks its size, reads it whole into a heap buffer and hands
 * that to readSkin. Any failing step returns false at once, and only readSkin is given out.
 */
#include "skinengine/SkinFile.h"

#include <windows.h>

#include "skinengine/Heap.h"
#include "skinengine/SkinReader.h"

namespace {

// A file handle from CreateFileW, closed on destruction.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null; both are refused here.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The path as UTF-16, converted from code page 936 whatever the system's ANSI page is.
HeapPtr<wchar_t> widePath(const char* skinPath) {
    // With length -1 the count includes the terminator: "abc" gives 4, an empty path 1 and a
    // failed conversion 0. Malformed bytes fail instead of being replaced.
    const int length = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, skinPath, -1, nullptr, 0);
    if (length <= 1) return HeapPtr<wchar_t>();
    HeapPtr<wchar_t> wide = HeapPtr<wchar_t>::allocateZeroed(static_cast<SIZE_T>(length));
    if (!wide || MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, skinPath, -1, wide.get(), length) != length) {
        return HeapPtr<wchar_t>();
    }
    return wide;
}

}  // namespace

bool loadSkinFile(const char* skinPath, Skin& out) {
    if (!skinPath) return false;
    const HeapPtr<wchar_t> path = widePath(skinPath);
    if (!path) return false;

    const FileHandle file(CreateFileW(path.get(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    LARGE_INTEGER size;
    // The cap is checked before the 64-bit size is narrowed to a DWORD and used for the
    // allocation.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 || size.QuadPart > SKIN_FILE_MAX_SIZE) return false;
    const DWORD length = static_cast<DWORD>(size.QuadPart);

    HeapPtr<uint8_t> bytes = HeapPtr<uint8_t>::allocateZeroed(length);
    if (!bytes) return false;
    DWORD read = 0;
    // A read can succeed with fewer bytes than asked for, so the count must match too.
    if (!ReadFile(file.get(), bytes.get(), length, &read, nullptr) || read != length) return false;
    return readSkin(bytes.get(), length, out);
}
