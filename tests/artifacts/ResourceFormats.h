// The two resource formats the checks read: an icon group and a version block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/artifacts/ByteView.h"

namespace pecheck {

struct IconGroupEntry {
    int width = 0;   // 256 when the byte says 0
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t bytes = 0;
    std::uint16_t iconId = 0;  // the RT_ICON resource that holds the image
};

// The entries of an RT_GROUP_ICON resource; nothing when it is not one or is cut short.
std::optional<std::vector<IconGroupEntry>> readIconGroup(ByteView data, std::string& error);

// The width, height (colour rows and mask together) and bits per pixel of an RT_ICON image.
struct IconImageHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bitsPerPixel = 0;
};
std::optional<IconImageHeader> readIconImageHeader(ByteView data, std::string& error);

struct FixedVersions {
    std::uint16_t file[4] = {};
    std::uint16_t product[4] = {};
};

// VS_VERSION_INFO's VS_FIXEDFILEINFO; nothing when the key, the signature or the size is wrong.
std::optional<FixedVersions> readFixedVersions(ByteView data, std::string& error);

std::string versionText(const std::uint16_t (&parts)[4]);

}  // namespace pecheck
