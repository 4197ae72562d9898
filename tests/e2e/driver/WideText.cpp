/*
 * Converts text between UTF-16 and the byte encodings the driver meets, and reads, logs and quotes
 * it. Each conversion first asks Windows for the length needed, then fills a string of exactly
 * that size. Empty input and a failed conversion both come back as an empty string, so a caller
 * cannot tell them apart.
 */
#include "tests/e2e/driver/WideText.h"

#include <windows.h>

namespace {

// The length is passed explicitly, so the count holds no terminator and zero bytes inside the text
// are converted too.
std::wstring toWide(UINT codePage, const char* bytes, int length) {
    if (length <= 0) return std::wstring();
    const int count = MultiByteToWideChar(codePage, 0, bytes, length, nullptr, 0);
    if (count <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(codePage, 0, bytes, length, wide.data(), count);
    return wide;
}

constexpr UINT kTableCodePage = 936;
constexpr UINT kTextTimeoutMs = 2000;

}  // namespace

std::wstring fromUtf8(const std::string& bytes) {
    return toWide(CP_UTF8, bytes.data(), static_cast<int>(bytes.size()));
}

std::wstring fromCodePage936(const char* bytes) {
    return toWide(kTableCodePage, bytes, lstrlenA(bytes));
}

std::string toUtf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int length = static_cast<int>(wide.size());
    const int count = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (count <= 0) return std::string();
    std::string bytes(static_cast<std::size_t>(count), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, bytes.data(), count, nullptr, nullptr);
    return bytes;
}

std::wstring windowText(void* handle) {
    HWND hwnd = static_cast<HWND>(handle);
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length)) return std::wstring();
    // WM_GETTEXT counts the terminator in its buffer size, so a window that reports 5 characters
    // is given room for 6.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied)) {
        return std::wstring();
    }
    // The text may change between the two messages, so the copied count decides, capped to drop
    // the terminator: with room for 6, a count of 5 keeps 5, and so does 6 or more.
    text.resize(copied < text.size() ? static_cast<std::size_t>(copied) : text.size() - 1);
    return text;
}

void logLine(const std::wstring& line) {
    const std::string bytes = toUtf8(line) + "\n";
    DWORD written = 0;
    // A lost log line is no reason to stop a scenario.
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring quoted(const std::wstring& text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        switch (c) {
            case L'\r': out += L"\\r"; break;
            case L'\n': out += L"\\n"; break;
            case L'"': out += L"\\\""; break;
            case L'\\': out += L"\\\\"; break;
            default: out += c;
        }
    }
    return out + L"\"";
}
