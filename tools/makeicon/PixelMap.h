// The icon's readable source: a palette of characters, then a square of pixel rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace makeicon {

constexpr int kIconSize = 32;
// An 8-bit image has room for no more palette entries than this.
constexpr std::size_t kMaxColours = 256;
// Generous for a 32 x 32 map with comments; a larger input is not an icon source.
constexpr std::size_t kMaxSourceBytes = 64 * 1024;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// One pixel: transparent, or a colour from the map's palette.
struct Pixel {
    bool transparent = true;
    Rgb colour;
};

struct PixelMap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row, top row first
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct PixelMapResult {
    std::optional<PixelMap> map;  // empty when the source is refused
    std::string error;            // with the line number, when refused
};

// The source format, in UTF-8 (a line starting with '#' is a comment, blank lines are skipped):
//   palette
//   <char> transparent        (at most one such line)
//   <char> <rrggbb>           (six hex digits; at most kMaxColours of them)
//   pixels
//   kIconSize rows of kIconSize characters, each one defined in the palette
// A <char> is any one character but a control, the space or '#'; rows count characters, not
// bytes. Anything else refuses the whole map.
PixelMapResult parsePixelMap(std::string_view source);

}  // namespace makeicon
