/*
 * Converts between the two encodings in two passes: the first call only measures, the second fills
 * a string of exactly that length. Lengths are passed explicitly, so no terminator is counted in
 * the result.
 */
#include "platform/win32/Encoding.h"

#include <windows.h>

namespace {
constexpr UINT kTextCodePage = 936;
}

std::wstring toWide(const Text& text) {
    if (text.empty()) return std::wstring();
    const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    // A failed conversion gives the same empty string as an empty text.
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(kTextCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

Text toText(const std::wstring& wide, bool* lossy) {
    if (lossy != nullptr) *lossy = false;
    if (wide.empty()) return Text();
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(kTextCodePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, &usedDefault);
    // An empty result from non-empty input counts as lossy, so a caller that checks the flag, as
    // folderText does, can tell failure from an empty string.
    if (length <= 0) {
        if (lossy != nullptr) *lossy = true;
        return Text();
    }
    Text text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kTextCodePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        &usedDefault);
    if (lossy != nullptr) *lossy = usedDefault != FALSE;
    return text;
}
