// put, remember, expect unchanged / same / missing / present.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/Owners.h"
#include "tests/e2e/driver/Paths.h"
#include "tests/e2e/driver/PutForms.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// 64u << 20 is 67,108,864 bytes; readState gives up on a larger file before allocating anything
// for it.
constexpr DWORD kMaxFileBytes = 64u << 20;

// The time stamp a put file gets: far in the past, so that any rewrite changes it visibly.
FILETIME planted() {
    SYSTEMTIME time{};
    time.wYear = 2001;
    time.wMonth = 2;
    time.wDay = 3;
    time.wHour = 4;
    time.wMinute = 5;
    time.wSecond = 6;
    FILETIME stamp{};
    // The conversion takes the fields as UTC and ignores wDayOfWeek, so that field can stay zero.
    SystemTimeToFileTime(&time, &stamp);
    return stamp;
}

FileState readState(const std::wstring& path) {
    FileState state;
    // Sharing read, write and delete lets this open succeed beside a handle the program still
    // holds for writing, as far as that handle's own share mode permits.
    FileObject file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return state;
    const DWORD size = GetFileSize(file.get(), nullptr);
    if (size == INVALID_FILE_SIZE || size > kMaxFileBytes || !GetFileTime(file.get(), nullptr, nullptr, &state.lastWrite)) {
        return state;
    }
    state.bytes.assign(size, '\0');
    DWORD read = 0;
    // An empty file needs no read. A short read counts as a failure, so a partial content is never
    // taken for the whole.
    if (size > 0 && (!ReadFile(file.get(), state.bytes.data(), size, &read, nullptr) || read != size)) return state;
    // Set last, once size, time stamp and all bytes are in hand; every earlier return leaves it
    // unset.
    state.exists = true;
    return state;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring stampText(const FILETIME& stamp) {
    SYSTEMTIME time{};
    FileTimeToSystemTime(&stamp, &time);
    wchar_t text[40];
    // The usual result, such as 2001-02-03 04:05:06.000, has 23 characters and fits the buffer.
    // Milliseconds are shown because two writes may fall within one second.
    wsprintfW(text, L"%04u-%02u-%02u %02u:%02u:%02u.%03u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
              time.wSecond, time.wMilliseconds);
    return text;
}

// Where two byte strings first differ, for reports.
std::wstring difference(const std::string& a, const std::string& b) {
    // Counts from zero and stops at the end of the shorter string: for "abc" and "abcd" it reports
    // byte 3.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return L"sizes " + std::to_wstring(a.size()) + L" and " + std::to_wstring(b.size()) + L", first difference at byte " +
           std::to_wstring(at);
}

}  // namespace

Outcome putFile(Session&, const Words& args) {
    const std::wstring path = expandPath(args[0]);
    std::string bytes;
    std::wstring error;
    // The words after the path describe the content. They are resolved before the file is opened,
    // so a bad form leaves an existing file untouched.
    if (!bytesToPut(Words(args.begin() + 1, args.end()), bytes, error)) return fail(error);
    {
        // CREATE_ALWAYS empties an existing file, and share mode 0 keeps others out while it is
        // written. The enclosing block ends the handle's life before the step passes, so a later
        // step can open the file.
        FileObject file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return fail(L"cannot create " + path + L" (error " + std::to_wstring(GetLastError()) + L")");
        DWORD written = 0;
        if (!bytes.empty() && (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
                               written != bytes.size())) {
            return fail(L"cannot write " + path);
        }
        // Stamped after the write, since writing would itself move the last-write time.
        const FILETIME stamp = planted();
        if (!SetFileTime(file.get(), &stamp, &stamp, &stamp)) return fail(L"cannot set the time stamp of " + path);
    }
    return pass();
}

Outcome rememberFile(Session& session, const Words& args) {
    const std::wstring path = expandPath(args[0]);
    // A file that cannot be read is remembered too, so a later check can show that it has not
    // appeared. Remembering a path again replaces its earlier state.
    session.remembered[path] = readState(path);
    return pass();
}

Outcome expectUnchanged(Session& session, const Words& args) {
    const std::wstring path = expandPath(args[0]);
    const auto before = session.remembered.find(path);
    if (before == session.remembered.end()) return fail(path + L" was not remembered");
    const FileState now = readState(path);
    const FileState& then = before->second;
    if (now.exists != then.exists) return fail(path + (now.exists ? L" has appeared" : L" has gone"));
    if (now.bytes != then.bytes) return fail(path + L" has other bytes: " + difference(then.bytes, now.bytes));
    // Reached only with equal bytes: this catches a file rewritten with the same content.
    if (CompareFileTime(&now.lastWrite, &then.lastWrite) != 0) {
        return fail(path + L" was written: its time stamp went from " + stampText(then.lastWrite) + L" to " +
                    stampText(now.lastWrite));
    }
    return pass();
}

Outcome expectSame(Session&, const Words& args) {
    const std::wstring path = expandPath(args[0]);
    const std::wstring other = expandPath(args[1]);
    const FileState a = readState(path);
    const FileState b = readState(other);
    // Checked before the bytes, since two unreadable files could otherwise pass as equal. Time
    // stamps play no part in this comparison.
    if (!a.exists) return fail(L"cannot read " + path);
    if (!b.exists) return fail(L"cannot read " + other);
    return a.bytes == b.bytes ? pass() : fail(L"the files differ: " + difference(a.bytes, b.bytes));
}

// The path may hold wildcards, so that leftovers such as temporary files are found too.
Outcome expectMissing(Session&, const Words& args) {
    const std::wstring pattern = expandPath(args[0]);
    WIN32_FIND_DATAW found{};
    // Matches folders as well as files, so a leftover folder fails the step too; only the first
    // match is reported.
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return pass();
    FindClose(search);
    return fail(L"found " + std::wstring(found.cFileName) + L" for " + pattern);
}

Outcome expectPresent(Session&, const Words& args) {
    const std::wstring path = expandPath(args[0]);
    // Only attributes are queried, so the file's content need not be readable; a folder of that
    // name does not count.
    return isFile(path) ? pass() : fail(L"no file " + path);
}
