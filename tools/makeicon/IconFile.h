// Writes a pixel map as a Windows .ico file with one 8-bit image and its transparency mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/makeicon/PixelMap.h"

namespace makeicon {

struct IconFileResult {
    std::optional<std::vector<std::uint8_t>> bytes;  // empty when the map cannot be written
    std::string error;
};

// The file: ICONDIR with one entry, then the image as BITMAPINFOHEADER (height doubled for the
// mask), a 256-entry palette, the colour indices bottom-up and the AND mask bottom-up, each row
// padded to four bytes. Transparent pixels have the mask bit set over palette entry black, so
// that the screen shows through unchanged.
IconFileResult writeIconFile(const PixelMap& map);

}  // namespace makeicon
