// makeicon's parser refuses every malformed map with the line at fault, and its writer lays
// the image out as Windows reads it: bottom-up rows padded to four bytes, mask bits set where
// the map is transparent.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/makeicon/IconFile.h"
#include "tools/makeicon/PixelMap.h"

namespace makeicon {
namespace {

std::string rows(int count, const std::string& row) {
    std::string text;
    for (int i = 0; i < count; ++i) text += row + "\n";
    return text;
}

const std::string kRow(32, 'a');
const std::string kHeader = "# a comment\npalette\n. transparent\na 102030\nb ffeedd\npixels\n";

// The character of palette entry i: ASCII letters and digits, then Greek and Cyrillic letters,
// so that a map can name more colours than ASCII has characters.
std::string keyOf(int i) {
    static const std::string kAscii = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (i < static_cast<int>(kAscii.size())) return std::string(1, kAscii[static_cast<std::size_t>(i)]);
    const unsigned code = 0x391 + static_cast<unsigned>(i);  // from Greek capital alpha onwards
    return std::string{static_cast<char>(0xc0 | code >> 6), static_cast<char>(0x80 | (code & 0x3f))};
}

// A palette of count distinct colours.
std::string paletteOf(int count) {
    std::string text = "palette\n";
    for (int i = 0; i < count; ++i) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06x", i * 40503 % 0xffffff);
        text += keyOf(i) + " " + colour + "\n";
    }
    return text;
}

TEST(PixelMap, AWellFormedMapIsRead) {
    const PixelMapResult result = parsePixelMap(kHeader + "\n" + rows(31, kRow) + "." + std::string(30, 'b') + "a\r\n");
    ASSERT_TRUE(result.map) << result.error;
    EXPECT_EQ(result.map->width, 32);
    EXPECT_EQ(result.map->height, 32);
    EXPECT_FALSE(result.map->at(0, 0).transparent);
    EXPECT_EQ(result.map->at(0, 0).colour, (Rgb{0x10, 0x20, 0x30}));
    EXPECT_TRUE(result.map->at(0, 31).transparent);
    EXPECT_EQ(result.map->at(1, 31).colour, (Rgb{0xff, 0xee, 0xdd}));
}

TEST(PixelMap, AMalformedMapIsRefusedWithTheLine) {
    const std::string tooWide = kRow + "a";
    const struct {
        const char* label;
        std::string source;
        const char* expected;
    } kRows[] = {
        {"no palette", "pixels\n" + rows(32, kRow), "line 1: expected \"palette\""},
        {"no pixels section", "palette\na 000000\n", "no \"pixels\" section"},
        {"31 rows", kHeader + rows(31, kRow), "31 pixel rows, not 32"},
        {"33 rows", kHeader + rows(33, kRow), "line 39: more than 32 pixel rows"},
        {"a row too narrow", kHeader + rows(5, kRow) + std::string(31, 'a') + "\n" + rows(26, kRow), "line 12: a row is 31 characters wide"},
        {"a row too wide", kHeader + rows(31, kRow) + tooWide + "\n", "a row is 33 characters wide"},
        {"an unknown character", kHeader + rows(2, kRow) + "aaaz" + std::string(28, 'a') + "\n" + rows(29, kRow),
         "line 9: column 4: 'z' is not in the palette"},
        {"a short colour", "palette\na 12345\npixels\n" + rows(32, kRow), "\"12345\" is neither"},
        {"a colour that is not hex", "palette\na 12345g\npixels\n" + rows(32, kRow), "\"12345g\" is neither"},
        {"a character defined twice", "palette\na 000000\na 111111\npixels\n", "line 3: 'a' is defined twice"},
        {"two transparent characters", "palette\n. transparent\n, transparent\npixels\n", "only one character may mean transparent"},
        {"the comment mark inside a row", kHeader + "aa#" + std::string(29, 'a') + "\n" + rows(31, kRow), "column 3: '#' is not in the palette"},
        {"a control character as a key", "palette\n\x7f 000000\npixels\n", "cannot stand for a pixel"},
        {"bytes that are not UTF-8", kHeader + "\xff" + std::string(31, 'a') + "\n" + rows(31, kRow), "not well-formed UTF-8"},
        {"an overlong UTF-8 form", "palette\n\xc1\x81 000000\npixels\n", "not well-formed UTF-8"},
        {"a palette line without its space", "palette\na000000\npixels\n", "a palette line is a character"},
        {"257 colours", paletteOf(257) + "pixels\n", "more than 256 colours"},
        {"an oversized source", kHeader + rows(32, kRow) + std::string(kMaxSourceBytes, '#'), "larger than"},
    };
    for (const auto& row : kRows) {
        const PixelMapResult result = parsePixelMap(row.source);
        EXPECT_FALSE(result.map) << row.label;
        EXPECT_NE(result.error.find(row.expected), std::string::npos) << row.label << ": " << result.error;
    }
}

TEST(PixelMap, TheFullPaletteOf256ColoursIsAccepted) {
    std::string row;
    for (int i = 0; i < 32; ++i) row += keyOf(255 - i);
    const PixelMapResult result = parsePixelMap(paletteOf(256) + "pixels\n" + rows(32, row));
    ASSERT_TRUE(result.map) << result.error;
    const unsigned last = 224 * 40503 % 0xffffff;  // the colour of entry 255 - 31, as paletteOf makes it
    EXPECT_EQ(result.map->at(31, 0).colour,
              (Rgb{static_cast<std::uint8_t>(last >> 16), static_cast<std::uint8_t>(last >> 8), static_cast<std::uint8_t>(last)}));
}

std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 | static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}
std::uint16_t u16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

PixelMap mapOf(int width, int height, const std::vector<Pixel>& pixels) { return PixelMap{width, height, pixels}; }

constexpr std::size_t kImage = 22;
constexpr std::size_t kPalette = kImage + 40;
constexpr std::size_t kColourBits = kPalette + 256 * 4;

TEST(IconFile, TheHeadersDescribeOne8BitImageWithItsMask) {
    const Pixel red{false, {0xff, 0, 0}};
    const IconFileResult icon = writeIconFile(mapOf(32, 32, std::vector<Pixel>(32 * 32, red)));
    ASSERT_TRUE(icon.bytes) << icon.error;
    const std::vector<std::uint8_t>& b = *icon.bytes;
    const std::size_t bits = 32 * 32 + 4 * 32;
    ASSERT_EQ(b.size(), kColourBits + bits);
    EXPECT_EQ(u16At(b, 0), 0);
    EXPECT_EQ(u16At(b, 2), 1);  // an icon
    EXPECT_EQ(u16At(b, 4), 1);  // one image
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 0);  // 256 colours
    EXPECT_EQ(u16At(b, 10), 1);
    EXPECT_EQ(u16At(b, 12), 8);
    EXPECT_EQ(u32At(b, 14), b.size() - kImage);
    EXPECT_EQ(u32At(b, 18), kImage);
    EXPECT_EQ(u32At(b, kImage), 40u);
    EXPECT_EQ(u32At(b, kImage + 4), 32u);
    EXPECT_EQ(u32At(b, kImage + 8), 64u);
    EXPECT_EQ(u16At(b, kImage + 14), 8);
    EXPECT_EQ(u32At(b, kImage + 20), bits);
    // Without transparent pixels the first colour takes entry 0, stored as blue, green, red.
    EXPECT_EQ(u32At(b, kPalette), 0x00ff0000u);
}

// A 3 x 2 map so that both kinds of row need padding: colour rows of 3 bytes become 4, mask rows
// of 3 bits become 4 bytes.
TEST(IconFile, RowsAreBottomUpAndPaddedAndTheMaskMarksTransparency) {
    const Pixel clear{true, {}};
    const Pixel red{false, {0xff, 0, 0}};
    const Pixel blue{false, {0, 0, 0xff}};
    const IconFileResult icon = writeIconFile(mapOf(3, 2, {clear, red, blue,  //
                                                          blue, blue, clear}));
    ASSERT_TRUE(icon.bytes) << icon.error;
    const std::vector<std::uint8_t>& b = *icon.bytes;
    ASSERT_EQ(b.size(), kColourBits + 2 * 4 + 2 * 4);
    // Entry 0 is black for the transparent pixels, then the colours in order of first use.
    EXPECT_EQ(u32At(b, kPalette), 0u);
    EXPECT_EQ(u32At(b, kPalette + 4), 0x00ff0000u);
    EXPECT_EQ(u32At(b, kPalette + 8), 0x000000ffu);
    const std::vector<std::uint8_t> colourRows(b.begin() + kColourBits, b.begin() + kColourBits + 8);
    EXPECT_EQ(colourRows, (std::vector<std::uint8_t>{2, 2, 0, 0, /* top row: */ 0, 1, 2, 0}));
    const std::vector<std::uint8_t> maskRows(b.begin() + kColourBits + 8, b.end());
    EXPECT_EQ(maskRows, (std::vector<std::uint8_t>{0x20, 0, 0, 0, /* top row: */ 0x80, 0, 0, 0}));
}

TEST(IconFile, AnImageNeedingMoreThan256EntriesIsRefused) {
    // 256 colours, none of them black, and one transparent pixel that needs black as well.
    std::vector<Pixel> pixels;
    for (int i = 0; i < 256; ++i) pixels.push_back(Pixel{false, {static_cast<std::uint8_t>(i), 1, 1}});
    pixels.push_back(Pixel{true, {}});
    pixels.resize(32 * 32, pixels.front());
    const IconFileResult icon = writeIconFile(mapOf(32, 32, pixels));
    EXPECT_FALSE(icon.bytes);
    EXPECT_NE(icon.error.find("more than 256 palette entries"), std::string::npos) << icon.error;
}

}  // namespace
}  // namespace makeicon
