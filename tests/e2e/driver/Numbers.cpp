/*
 * Converts scenario words to numbers and colours, and colours back to text; both parsers set their
 * output only on success, so a rejected word leaves the caller's value as it was.
 */
#include "tests/e2e/driver/Numbers.h"

namespace {

constexpr long kLimit = 1000000000L;

int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

}  // namespace

bool parseInteger(const std::wstring& word, long& value) {
    std::size_t i = 0;
    const bool negative = !word.empty() && word[0] == L'-';
    if (negative) ++i;
    // Rejects an empty word and a lone minus sign, neither of which has a digit.
    if (i == word.size()) return false;
    long magnitude = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < L'0' || word[i] > L'9') return false;
        magnitude = magnitude * 10 + (word[i] - L'0');
        if (magnitude > kLimit) return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool parseColour(const std::wstring& word, std::uint32_t& colour) {
    if (word.size() != 6) return false;
    std::uint32_t value = 0;
    for (const wchar_t c : word) {
        const int digit = hexDigit(c);
        if (digit < 0) return false;
        // The first pair ends up in bits 16 to 23, so red is highest, whereas a COLORREF keeps red
        // lowest.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    colour = value;
    return true;
}

std::wstring hexText(std::uint32_t value, int digits) {
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text(static_cast<std::size_t>(digits), L'0');
    // Fills from the right, one digit per four bits: 0x1A with four digits gives 001A.
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

std::wstring colourText(std::uint32_t colour) { return hexText(colour & 0xFFFFFFu, 6); }
