#pragma once
// Strict reading of the numbers in scenario words: no blanks, no trailing characters, in range.
#include <cstdint>
#include <string>

bool parseInteger(const std::wstring& word, long& value);
// Six hexadecimal digits RRGGBB.
bool parseColour(const std::wstring& word, std::uint32_t& colour);
std::wstring colourText(std::uint32_t colour);
// The lowest "digits" hexadecimal digits of value, upper case, with leading zeros.
std::wstring hexText(std::uint32_t value, int digits);
