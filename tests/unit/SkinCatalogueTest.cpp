/*
 * Checks the embedded skin table in three passes over SkinCatalogue. The first compares each row
 * with kExpected and with what skinEntry returns, the second checks the form and order of the
 * names, and the third compares the images pairwise. The tests only read the table, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "skin/SkinCatalogue.h"

namespace {

struct Row {
    const char* name;
    std::size_t length;
};

// The catalogue as it must be: numbers follow from the order of the rows.
constexpr Row kExpected[kSkinCount] = {
    {"aero", 51816},     {"asus", 15923},    {"black", 25848},    {"compact", 41877},    {"darkroyale", 37885},
    {"dogmax", 32396},   {"elegance", 30525}, {"enjoy", 31848},    {"gem", 29134},        {"hlong", 98953},
    {"homestead", 57181}, {"insomnia", 55708}, {"itunes", 114355}, {"longhorn", 69948},   {"office2007", 30470},
    {"ouframe", 53028},  {"pixos", 48575},   {"qq2008", 18188},   {"royale", 37806},     {"storm", 37775},
    {"vista", 32481},    {"wish", 53108},    {"xmp", 38082},
};

TEST(SkinCatalogue, HoldsTheTwentyThreeSkinsWithTheirNumbersNamesAndLengths) {
    for (int i = 0; i < kSkinCount; ++i) {
        const SkinEntry& entry = SkinCatalogue[i];
        // Numbers count from one: row 0 holds number 1 and row 22 holds number 23.
        EXPECT_EQ(entry.number, i + 1);
        EXPECT_STREQ(entry.name, kExpected[i].name);
        EXPECT_EQ(entry.image.size, kExpected[i].length) << entry.name;
        // Stops the test on a shorter image, because the memcmp below reads four bytes.
        ASSERT_GE(entry.image.size, 4u);
        EXPECT_EQ(std::memcmp(entry.image.data, ".SHE", 4), 0) << entry.name;
        // Comparing addresses requires skinEntry to hand back the table's own row, not an equal
        // copy.
        EXPECT_EQ(&skinEntry(entry.number), &entry);
    }
}

TEST(SkinCatalogue, NamesAreShortLowerCaseStemsInAscendingByteOrder) {
    for (int i = 0; i < kSkinCount; ++i) {
        const std::size_t length = std::strlen(SkinCatalogue[i].name);
        EXPECT_GE(length, 3u);
        EXPECT_LE(length, 10u);
        for (const char* c = SkinCatalogue[i].name; *c != '\0'; ++c)
            EXPECT_TRUE((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')) << SkinCatalogue[i].name;
        // Strictly less, so a duplicate name fails as well as a misplaced one.
        if (i > 0) { EXPECT_LT(std::strcmp(SkinCatalogue[i - 1].name, SkinCatalogue[i].name), 0); }
    }
}

TEST(SkinCatalogue, ImagesAreDistinctSkins) {
    for (int i = 0; i < kSkinCount; ++i)
        for (int j = i + 1; j < kSkinCount; ++j) {
            const EmbeddedImage& a = SkinCatalogue[i].image;
            const EmbeddedImage& b = SkinCatalogue[j].image;
            const std::size_t common = a.size < b.size ? a.size : b.size;
            // At most 512 bytes are compared. If one image is a shorter prefix of the other, the
            // pair still counts as alike, whatever the sizes.
            EXPECT_NE(std::memcmp(a.data, b.data, common < 512 ? common : 512), 0)
                << SkinCatalogue[i].name << " and " << SkinCatalogue[j].name << " begin alike";
        }
}

}  // namespace
