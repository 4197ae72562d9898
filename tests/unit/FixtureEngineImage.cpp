// A stand-in for the embedded engine library in the host tests: the same length as the real
// image and a byte pattern that a truncated or shifted copy cannot match.
#include <array>

#include "resources/SkinEngineImage.h"

namespace {
constexpr std::size_t kLength = 704620;

const std::array<unsigned char, kLength>& bytes() {
    static const std::array<unsigned char, kLength> pattern = [] {
        std::array<unsigned char, kLength> b{};
        for (std::size_t i = 0; i < kLength; ++i) b[i] = static_cast<unsigned char>((i * 131u + i / 251u) & 0xFF);
        b[0] = 'M';
        b[1] = 'Z';
        return b;
    }();
    return pattern;
}
}  // namespace

extern const EmbeddedImage kSkinEngineImage{bytes().data(), kLength};
