/*
 * Turns skin text into a SkinSource in one pass over the lines, then checks the whole. Each line
 * is split into words, its key is looked up in kSkinFields, and the row's kind picks the colour or
 * decimal parser. The row index ties together the table, the parsed values and the seen flags. The
 * first error ends the parse.
 */
#include "tools/skinc/SkinSource.h"

#include <vector>

#include "skinengine/SkinReader.h"

namespace {

// One past the last row, so it can't be mistaken for a real index.
constexpr uint32_t kNotFound = kSkinFieldCount;

// Counting '\r' as blank lets files with CRLF line endings parse the same.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave an empty run at the end of the line, which must not become a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Plain decimal digits only: no sign, no spaces, no hex; stops at the first value above max
// so that no input can overflow.
bool parseDecimal(const std::string& word, uint32_t max, uint32_t& value) {
    if (word.empty()) return false;
    uint32_t v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint32_t>(c - '0');
        // With max 255, "256" goes 2, 25, 256 and fails here. Since v never exceeds max before the
        // next multiplication, max must stay at or below 429496728 for the 32-bit sum to hold.
        // Leading zeros are accepted.
        if (v > max) return false;
    }
    value = v;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB", exactly six hex digits.
bool parseColour(const std::string& word, uint32_t& rgb) {
    if (word.size() != 7 || word[0] != '#') return false;
    uint32_t v = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        const int d = hexDigit(word[i]);
        if (d < 0) return false;
        // Each digit shifts the earlier ones up four bits, so "#1A2B3C" ends as 0x1A2B3C.
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    rgb = v;
    return true;
}

uint32_t findField(const std::string& key) {
    for (uint32_t i = 0; i < kSkinFieldCount; ++i)
        if (key == kSkinFields[i].key) return i;
    return kNotFound;
}

bool parseValue(const SkinField& field, const std::string& word, uint32_t& value, std::string& why) {
    if (field.kind == kSkinFieldColour) {
        if (parseColour(word, value)) return true;
        why = "expected a colour #RRGGBB, found \"" + word + "\"";
        return false;
    }
    // A number below min has already been stored in value when this fails, so callers must ignore
    // value on false.
    if (parseDecimal(word, field.max, value) && value >= field.min) return true;
    why = "expected a whole number from " + std::to_string(field.min) + " to " + std::to_string(field.max) +
          ", found \"" + word + "\"";
    return false;
}

}  // namespace

bool parseSkinSource(const std::string& text, SkinSource& out, std::string& error) {
    // Filled locally and copied to out only at the end, so a failed parse leaves out untouched.
    SkinSource parsed;
    bool seen[kSkinFieldCount] = {};
    bool lengthSeen = false;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack a newline; pos then passes the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";

        const std::vector<std::string> words = splitWords(line);
        // Only a leading '#' makes a comment. A colour's '#' is in the second word, and a note
        // after a value is refused as extra words.
        if (words.empty() || words[0][0] == '#') continue;
        if (words.size() != 2) {
            error = where + "expected KEY VALUE";
            return false;
        }
        const std::string& key = words[0];
        if (key == "length") {
            if (lengthSeen) {
                error = where + "length given twice";
                return false;
            }
            // parseDecimal has no lower bound, so zero is refused separately.
            if (!parseDecimal(words[1], SKIN_FILE_MAX_SIZE, parsed.length) || parsed.length == 0) {
                error = where + "expected a length from 1 to " + std::to_string(SKIN_FILE_MAX_SIZE);
                return false;
            }
            lengthSeen = true;
            continue;
        }
        const uint32_t index = findField(key);
        if (index == kNotFound) {
            error = where + "unknown key \"" + key + "\"";
            return false;
        }
        if (seen[index]) {
            error = where + "\"" + key + "\" given twice";
            return false;
        }
        std::string why;
        if (!parseValue(kSkinFields[index], words[1], parsed.values[index], why)) {
            error = where + key + ": " + why;
            return false;
        }
        seen[index] = true;
    }
    if (!lengthSeen) {
        error = "no length line";
        return false;
    }
    for (uint32_t i = 0; i < kSkinFieldCount; ++i) {
        if (!seen[i]) {
            error = std::string("missing key \"") + kSkinFields[i].key + "\"";
            return false;
        }
    }
    // Checked after the loop because the length line may stand anywhere. encodeSkin relies on this
    // minimum when it writes at fixed offsets.
    if (parsed.length < kSkinMinFileLength) {
        error = "the content takes " + std::to_string(kSkinMinFileLength) + " bytes, more than the length " +
                std::to_string(parsed.length);
        return false;
    }
    out = parsed;
    return true;
}
