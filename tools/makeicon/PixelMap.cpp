#include "tools/makeicon/PixelMap.h"

#include <array>

namespace makeicon {
namespace {

struct PaletteEntry {
    bool defined = false;
    Pixel pixel;
};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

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

// Characters that can stand for a pixel: printable ASCII except the space and the comment mark.
bool isPixelCharacter(char c) { return c > ' ' && c < 127 && c != '#'; }

class Parser {
public:
    PixelMapResult run(std::string_view source) {
        if (source.size() > kMaxSourceBytes) return refuse("the map is larger than " + std::to_string(kMaxSourceBytes) + " bytes");
        map_.width = kIconSize;
        map_.height = kIconSize;
        std::size_t start = 0;
        while (start <= source.size()) {
            std::size_t end = source.find('\n', start);
            if (end == std::string_view::npos) end = source.size();
            std::string_view line = source.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber_;
            if (!line.empty() && line.front() != '#' && !takeLine(line)) return refuse(error_);
            start = end + 1;
        }
        if (section_ != Section::pixels) return refuse("the map has no \"pixels\" section");
        if (rows_ != kIconSize)
            return refuse("the map has " + std::to_string(rows_) + " pixel rows, not " + std::to_string(kIconSize));
        return PixelMapResult{std::move(map_), {}};
    }

private:
    enum class Section { none, palette, pixels };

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
        if (line.size() < 3 || line[1] != ' ') return fail("a palette line is a character, a space and a colour");
        const char key = line[0];
        if (!isPixelCharacter(key)) return fail("'" + std::string(1, key) + "' cannot stand for a pixel");
        PaletteEntry& entry = palette_[static_cast<unsigned char>(key)];
        if (entry.defined) return fail("'" + std::string(1, key) + "' is defined twice");
        const std::string_view value = line.substr(2);
        if (value == "transparent") {
            if (haveTransparent_) return fail("only one character may mean transparent");
            haveTransparent_ = true;
            entry = PaletteEntry{true, Pixel{true, {}}};
            return true;
        }
        const auto colour = parseColour(value);
        if (!colour) return fail("\"" + std::string(value) + "\" is neither six hex digits nor \"transparent\"");
        if (++colours_ > kMaxColours) return fail("the palette has more than " + std::to_string(kMaxColours) + " colours");
        entry = PaletteEntry{true, Pixel{false, *colour}};
        return true;
    }

    bool takeRow(std::string_view line) {
        if (rows_ == kIconSize) return fail("more than " + std::to_string(kIconSize) + " pixel rows");
        if (line.size() != static_cast<std::size_t>(kIconSize))
            return fail("a row is " + std::to_string(line.size()) + " characters wide, not " + std::to_string(kIconSize));
        for (std::size_t x = 0; x < line.size(); ++x) {
            const PaletteEntry& entry = palette_[static_cast<unsigned char>(line[x])];
            if (!entry.defined)
                return fail("column " + std::to_string(x + 1) + ": '" + std::string(1, line[x]) + "' is not in the palette");
            map_.pixels.push_back(entry.pixel);
        }
        ++rows_;
        return true;
    }

    bool fail(std::string message) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + std::move(message);
        return false;
    }

    static PixelMapResult refuse(std::string message) { return PixelMapResult{std::nullopt, std::move(message)}; }

    Section section_ = Section::none;
    std::array<PaletteEntry, 256> palette_{};
    std::size_t colours_ = 0;
    bool haveTransparent_ = false;
    int rows_ = 0;
    int lineNumber_ = 0;
    std::string error_;
    PixelMap map_;
};

}  // namespace

PixelMapResult parsePixelMap(std::string_view source) { return Parser().run(source); }

}  // namespace makeicon
