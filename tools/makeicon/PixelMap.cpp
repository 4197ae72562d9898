/*
 * Parses the text form of an icon into a PixelMap. Parser::run splits the source into lines and
 * hands each one that is neither empty nor a comment to takeLine, which moves from the \"palette\"
 * line through the colour definitions to the \"pixels\" line and the rows. Characters are decoded
 * from UTF-8 one at a time and looked up in the palette built earlier, so definitions must precede
 * the rows. The first error ends the parse and is returned as text in place of a map.
 */
#include "tools/makeicon/PixelMap.h"

#include <array>
#include <map>

namespace makeicon {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Takes exactly six hex digits, red first and in either case: \"ff8000\" gives 255, 128, 0.
std::optional<Rgb> parseColour(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto high = hexDigit(text[2 * i]);
        const auto low = hexDigit(text[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

// Characters that can stand for a pixel: any but controls, the space and the comment mark.
// Letters beyond ASCII are allowed so that a map can name all 256 colours of the palette.
bool isPixelCharacter(char32_t c) { return c > U' ' && c != U'#' && !(c >= 0x7f && c < 0xa0); }

// One UTF-8 character from the front of text, removed from it; nothing when the bytes there
// are not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // Empty input gives the same result as malformed bytes. In both cases text is left as it was,
    // since bytes are removed only on success.
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text.remove_prefix(1);
        return char32_t{lead};
    }
    // Per sequence length: the lead byte's marker bits, its payload bits, the smallest value.
    struct Form {
        unsigned char mask, marker, payload;
        char32_t smallest;
    };
    static constexpr Form kForms[] = {{0xe0, 0xc0, 0x1f, 0x80}, {0xf0, 0xe0, 0x0f, 0x800}, {0xf8, 0xf0, 0x07, 0x10000}};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    for (std::size_t i = 0; i < 3 && length == 0; ++i) {
        // The lead byte 0xe4 fails the first form (0xe4 & 0xe0 is 0xe0, not 0xc0) and matches the
        // second, giving length 3.
        if ((lead & kForms[i].mask) != kForms[i].marker) continue;
        length = i + 2;
        c = lead & kForms[i].payload;
        smallest = kForms[i].smallest;
    }
    // Reached by a stray continuation byte (0x80 to 0xbf) and by 0xf8 and above, which match no
    // form.
    if (length == 0) return std::nullopt;
    // Must come before the loop, which reads length bytes.
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: e4 b8 ad goes from 0x4 to 0x138 to 0x4e2d.
        c = c << 6 | (next & 0x3f);
    }
    // The smallest value rejects overlong forms: c0 80 decodes to 0, which is below 0x80.
    if (c < smallest || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return std::nullopt;
    text.remove_prefix(length);
    return c;
}

// The reverse of takeCharacter, used to quote a character in an error message.
std::string utf8(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xc0 | c >> 6));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xe0 | c >> 12));
        text.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
        text.push_back(static_cast<char>(0xf0 | c >> 18));
        text.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
    return text;
}

// Good for one run only: the section, palette and counters are not reset, and run moves the
// finished map out.
class Parser {
public:
    PixelMapResult run(std::string_view source) {
        if (source.size() > kMaxSourceBytes) return refuse("the map is larger than " + std::to_string(kMaxSourceBytes) + " bytes");
        map_.width = kIconSize;
        map_.height = kIconSize;
        std::size_t start = 0;
        // The <= lets an empty source, or the empty piece after a final newline, pass through once
        // as an empty line, which is ignored. The next start is then beyond the size and ends the
        // loop.
        while (start <= source.size()) {
            std::size_t end = source.find('\n', start);
            if (end == std::string_view::npos) end = source.size();
            std::string_view line = source.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // Counts blank and comment lines too, so the numbers in messages match the source
            // text.
            ++lineNumber_;
            // A # opens a comment only as the first character of a line, in every section.
            if (!line.empty() && line.front() != '#' && !takeLine(line)) return refuse(error_);
            start = end + 1;
        }
        if (section_ != Section::pixels) return refuse("the map has no \"pixels\" section");
        // Only too few rows can be found here, because takeRow has already refused a surplus one.
        if (rows_ != kIconSize)
            return refuse("the map has " + std::to_string(rows_) + " pixel rows, not " + std::to_string(kIconSize));
        return PixelMapResult{std::move(map_), {}};
    }

private:
    enum class Section { none, palette, pixels };

    // The section only moves forward, so a second \"palette\" line is read as a definition or a
    // row and fails there.
    bool takeLine(std::string_view line) {
        switch (section_) {
        case Section::none:
            if (line != "palette") return fail("expected \"palette\"");
            section_ = Section::palette;
            return true;
        case Section::palette:
            if (line == "pixels") {
                section_ = Section::pixels;
                return true;
            }
            return takePaletteLine(line);
        case Section::pixels:
            return takeRow(line);
        }
        return false;
    }

    bool takePaletteLine(std::string_view line) {
        std::string_view rest = line;
        const auto key = takeCharacter(rest);
        if (!key) return fail("the line is not well-formed UTF-8");
        // Requires the space and at least one byte after it, so the value cut out below is not
        // empty.
        if (rest.size() < 2 || rest[0] != ' ') return fail("a palette line is a character, a space and a colour");
        if (!isPixelCharacter(*key)) return fail("'" + utf8(*key) + "' cannot stand for a pixel");
        if (palette_.count(*key) != 0) return fail("'" + utf8(*key) + "' is defined twice");
        const std::string_view value = rest.substr(1);
        if (value == "transparent") {
            // The transparent entry is not counted in colours_, so it may stand beside a full set
            // of kMaxColours colours.
            if (haveTransparent_) return fail("only one character may mean transparent");
            haveTransparent_ = true;
            palette_[*key] = Pixel{true, {}};
            return true;
        }
        const auto colour = parseColour(value);
        if (!colour) return fail("\"" + std::string(value) + "\" is neither six hex digits nor \"transparent\"");
        // Counts definitions, not distinct values: two characters with the same colour count
        // twice.
        if (++colours_ > kMaxColours) return fail("the palette has more than " + std::to_string(kMaxColours) + " colours");
        palette_[*key] = Pixel{false, *colour};
        return true;
    }

    bool takeRow(std::string_view line) {
        if (rows_ == kIconSize) return fail("more than " + std::to_string(kIconSize) + " pixel rows");
        std::vector<Pixel> row;
        std::string_view rest = line;
        // Keeps the first unknown character while the row is read to its end, so that the width
        // can be judged first.
        std::optional<std::string> unknown;
        while (!rest.empty()) {
            const auto c = takeCharacter(rest);
            if (!c) return fail("the row is not well-formed UTF-8");
            const auto entry = palette_.find(*c);
            if (entry == palette_.end()) {
                // The width is reported first when both are wrong: it is the likelier slip.
                if (!unknown) unknown = "column " + std::to_string(row.size() + 1) + ": '" + utf8(*c) + "' is not in the palette";
                // A placeholder that keeps the width and the column numbers right. It does not
                // reach the map, because a row with an unknown character is refused below.
                row.push_back(Pixel{});
            } else {
                row.push_back(entry->second);
            }
        }
        if (row.size() != static_cast<std::size_t>(kIconSize))
            return fail("a row is " + std::to_string(row.size()) + " characters wide, not " + std::to_string(kIconSize));
        if (unknown) return fail(*unknown);
        // The row is added only after all checks, so the map holds rows_ * kIconSize pixels at any
        // time. writeIconFile relies on the final count matching width times height.
        map_.pixels.insert(map_.pixels.end(), row.begin(), row.end());
        ++rows_;
        return true;
    }

    // Returns false so that a caller can record the message and give up in one statement. run then
    // passes error_ on.
    bool fail(std::string message) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + std::move(message);
        return false;
    }

    static PixelMapResult refuse(std::string message) { return PixelMapResult{std::nullopt, std::move(message)}; }

    Section section_ = Section::none;
    std::map<char32_t, Pixel> palette_;
    std::size_t colours_ = 0;
    bool haveTransparent_ = false;
    int rows_ = 0;
    int lineNumber_ = 0;
    std::string error_;
    PixelMap map_;
};

}  // namespace

// A fresh Parser for each call, so no palette or error carries over from one map to the next.
PixelMapResult parsePixelMap(std::string_view source) { return Parser().run(source); }

}  // namespace makeicon
