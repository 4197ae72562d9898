/*
 * Builds the bytes of an icon file in memory from a pixel map. writeIconFile checks the map, lets
 * indexColours turn the pixels into palette indices, and works out all sizes before writing,
 * because the headers that come first must state them. ByteWriter then appends the parts strictly
 * in file order, so moving a write changes the format. A refused map yields an error text and no
 * bytes.
 */
#include "tools/makeicon/IconFile.h"

#include <cstddef>

namespace makeicon {
namespace {

constexpr std::size_t kIconDirBytes = 6;
constexpr std::size_t kIconDirEntryBytes = 16;
constexpr std::size_t kBitmapInfoHeaderBytes = 40;
constexpr std::size_t kPaletteEntryBytes = 4;
constexpr int kBitsPerPixel = 8;

// Rounds up to whole 32-bit units and returns bytes: 32 bits give 4 bytes, 33 bits give 8.
std::size_t paddedRowBytes(std::size_t bits) { return (bits + 31) / 32 * 4; }

// Appends integers low byte first whatever the host's byte order, as the icon format requires.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    // Moves the buffer out, so this has to be the last call on a writer.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Palette entries in order of first use; black comes first when any pixel is transparent,
// because a transparent pixel's colour bits must be zero.
struct IndexedImage {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;
};

std::optional<IndexedImage> indexColours(const PixelMap& map, std::string& error) {
    IndexedImage image;
    bool anyTransparent = false;
    for (const Pixel& pixel : map.pixels) anyTransparent = anyTransparent || pixel.transparent;
    // Takes index 0 before any colour is seen. An opaque black pixel later finds the same entry
    // and adds none.
    if (anyTransparent) image.palette.push_back(Rgb{});
    for (const Pixel& pixel : map.pixels) {
        const Rgb colour = pixel.transparent ? Rgb{} : pixel.colour;
        std::size_t index = 0;
        while (index < image.palette.size() && !(image.palette[index] == colour)) ++index;
        if (index == image.palette.size()) {
            // Checked before adding, so indices stay below kMaxColours and fit the one-byte cast
            // below. The black entry for transparency uses up a place too.
            if (image.palette.size() == kMaxColours) {
                error = "the image needs more than " + std::to_string(kMaxColours) + " palette entries";
                return std::nullopt;
            }
            image.palette.push_back(colour);
        }
        image.indices.push_back(static_cast<std::uint8_t>(index));
    }
    return image;
}

}  // namespace

IconFileResult writeIconFile(const PixelMap& map) {
    // Runs before the casts to unsigned sizes, which a negative width or height would turn into
    // huge values.
    if (map.width <= 0 || map.width > 256 || map.height <= 0 || map.height > 256 ||
        map.pixels.size() != static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height))
        return IconFileResult{std::nullopt, "the pixel map's size does not match its pixels"};
    std::string error;
    const auto image = indexColours(map, error);
    if (!image) return IconFileResult{std::nullopt, error};

    const auto width = static_cast<std::size_t>(map.width);
    const auto height = static_cast<std::size_t>(map.height);
    const std::size_t colourRowBytes = paddedRowBytes(width * kBitsPerPixel);
    const std::size_t maskRowBytes = paddedRowBytes(width);
    // For a 32 by 32 image the rows take 32 and 4 bytes, so this is 36 * 32 = 1152. With the
    // 40-byte header and the 1024-byte palette the image comes to 2216.
    const std::size_t bitsBytes = (colourRowBytes + maskRowBytes) * height;
    const std::size_t imageBytes = kBitmapInfoHeaderBytes + kMaxColours * kPaletteEntryBytes + bitsBytes;

    ByteWriter out;
    out.u16(0);  // reserved
    out.u16(1);  // an icon, not a cursor
    out.u16(1);  // one image
    // A width or height of 256 is written as 0, and so is a full 256-colour palette.
    out.u8(static_cast<std::uint8_t>(width));
    out.u8(static_cast<std::uint8_t>(height));
    out.u8(0);
    out.u8(0);
    out.u16(1);  // planes
    out.u16(kBitsPerPixel);
    out.u32(static_cast<std::uint32_t>(imageBytes));
    // Offset of the image from the start of the file: 6 + 16 = 22.
    out.u32(static_cast<std::uint32_t>(kIconDirBytes + kIconDirEntryBytes));

    out.u32(kBitmapInfoHeaderBytes);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height * 2));  // the colour bits and the mask
    out.u16(1);
    out.u16(kBitsPerPixel);
    out.u32(0);  // BI_RGB
    out.u32(static_cast<std::uint32_t>(bitsBytes));
    out.u32(0);
    out.u32(0);
    out.u32(0);  // all 256 palette entries are present
    out.u32(0);

    for (const Rgb& colour : image->palette) {
        out.u8(colour.blue);
        out.u8(colour.green);
        out.u8(colour.red);
        out.u8(0);
    }
    // Fills the palette up to its fixed length. The sizes written above count every entry, so the
    // pixel data would otherwise start too early.
    out.zeros((kMaxColours - image->palette.size()) * kPaletteEntryBytes);

    // Tests before decrementing, so the body sees height - 1 down to 0 and the unsigned counter
    // ends the loop correctly. The bottom row goes first.
    for (std::size_t row = height; row-- > 0;) {
        for (std::size_t x = 0; x < width; ++x) out.u8(image->indices[row * width + x]);
        // One byte per pixel, so a width of 30 needs 2 bytes of padding.
        out.zeros(colourRowBytes - width);
    }
    for (std::size_t row = height; row-- > 0;) {
        std::vector<std::uint8_t> maskRow(maskRowBytes, 0);
        // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1.
        for (std::size_t x = 0; x < width; ++x)
            if (map.pixels[row * width + x].transparent) maskRow[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        for (std::uint8_t byte : maskRow) out.u8(byte);
    }
    return IconFileResult{out.take(), {}};
}

}  // namespace makeicon
