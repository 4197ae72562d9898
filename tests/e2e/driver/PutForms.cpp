/*
 * Builds in memory the bytes a put step is to write; writing them is left to the caller. The
 * number of words and the keyword among them choose the form. The from forms first load the whole
 * source and then cut, extend or patch that copy, so the source file itself is never changed.
 * After a false return error holds the reason, and bytes may already hold the source, so it is not
 * to be used.
 */
#include "tests/e2e/driver/PutForms.h"

#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Owners.h"
#include "tests/e2e/driver/Paths.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// 67108864 bytes, which bounds sources as well as counts and fits a 32-bit long.
constexpr long kMaxPutBytes = 64L << 20;

bool readWhole(const std::wstring& path, std::string& bytes) {
    FileObject file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const DWORD size = GetFileSize(file.get(), nullptr);
    if (size == INVALID_FILE_SIZE || size > static_cast<DWORD>(kMaxPutBytes)) return false;
    bytes.assign(size, '\0');
    DWORD read = 0;
    // An empty file succeeds without a read; a read that comes up short counts as a failure.
    return size == 0 || (ReadFile(file.get(), bytes.data(), size, &read, nullptr) && read == size);
}

bool count(const std::wstring& word, long& n, std::wstring& error) {
    if (parseInteger(word, n) && n >= 0 && n <= kMaxPutBytes) return true;
    error = L"not a byte count from 0 to " + std::to_wstring(kMaxPutBytes) + L": " + word;
    return false;
}

const wchar_t kUsage[] =
    L"put FILE empty | \"TEXT\" | zeros N | from SOURCE [first N | u32 OFFSET VALUE | grown-to N]";

}  // namespace

// Needs at least one word in form, as form[0] is read without a check for none.
bool bytesToPut(const Words& form, std::string& bytes, std::wstring& error) {
    bytes.clear();
    long n = 0;
    // A lone word other than empty is text, even if it is zeros or from.
    if (form.size() == 1) {
        if (form[0] != L"empty") bytes = toUtf8(form[0]);
        return true;
    }
    if (form.size() == 2 && form[0] == L"zeros") {
        if (!count(form[1], n, error)) return false;
        bytes.assign(static_cast<std::size_t>(n), '\0');
        return true;
    }
    if (form[0] != L"from" || form.size() < 2) {
        error = kUsage;
        return false;
    }
    const std::wstring source = expandPath(form[1]);
    if (!readWhole(source, bytes)) {
        error = L"cannot read " + source;
        return false;
    }
    if (form.size() == 2) return true;
    if (form.size() == 4 && form[2] == L"first") {
        if (!count(form[3], n, error)) return false;
        // N equal to the length is accepted and keeps the whole source.
        if (static_cast<std::size_t>(n) > bytes.size()) {
            error = source + L" holds only " + std::to_wstring(bytes.size()) + L" bytes";
            return false;
        }
        bytes.resize(static_cast<std::size_t>(n));
        return true;
    }
    if (form.size() == 4 && form[2] == L"grown-to") {
        if (!count(form[3], n, error)) return false;
        if (static_cast<std::size_t>(n) < bytes.size()) {
            error = source + L" is longer than " + form[3] + L" bytes already";
            return false;
        }
        for (std::size_t at = bytes.size(); at < static_cast<std::size_t>(n); ++at) {
            // The mask changes only the low five bits, so bytes stay within 0x40 to 0x5F: offset 0
            // gives 0x5A, offset 31 gives 0x45. They depend on the offset alone, so each run grows
            // a source alike.
            bytes.push_back(static_cast<char>(0x5A ^ (at & 0x1F)));  // never zero: not padding
        }
        return true;
    }
    if (form.size() == 5 && form[2] == L"u32") {
        long offset = 0;
        long value = 0;
        if (!count(form[3], offset, error)) return false;
        if (!parseInteger(form[4], value) || value < 0) {
            error = L"not a field value: " + form[4];
            return false;
        }
        // All four bytes must lie inside: with 8 bytes, offset 4 is the last one accepted. count
        // has already limited the offset, so the sum cannot overflow.
        if (static_cast<std::size_t>(offset) + 4 > bytes.size()) {
            error = L"the field at " + form[3] + L" lies past the end of " + source;
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            // Lowest byte first: 258 (0x102) is stored as 02 01 00 00.
            bytes[static_cast<std::size_t>(offset) + i] = static_cast<char>((static_cast<unsigned long>(value) >> (8 * i)) & 0xFF);
        }
        return true;
    }
    error = kUsage;
    return false;
}
