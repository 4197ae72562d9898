/*
 * Checks the translation of a static control's style into text drawing flags. labelFormat returns
 * true and fills in the flags for styles that show text, and returns false for the others. One
 * table names the flags each text style must and must not produce, and a second test covers the
 * refusals.
 */
#include "skinengine/LabelFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace label;

// These are control types, whole values and not flags to be combined.
constexpr uint32_t kIcon = 0x03;
constexpr uint32_t kOwnerDraw = 0x0D;
constexpr uint32_t kBitmap = 0x0E;
constexpr uint32_t kEtchedFrame = 0x12;

// A row checks only the flags it names; any other flag may be set or clear without failing, and a
// zero mask checks nothing.
TEST(LabelFormat, TextStylesKeepTheirWrapping) {
    const struct {
        const char* label;
        uint32_t style;
        uint32_t mustHave;
        uint32_t mustLack;
    } kCases[] = {
        {"SS_LEFT wraps", kLeft, kDrawWordBreak | kDrawExpandTabs, kDrawSingleLine | kDrawCenter | kDrawRight},
        {"SS_CENTER wraps, centred", kCenter, kDrawWordBreak | kDrawCenter, kDrawSingleLine},
        {"SS_RIGHT wraps, right", kRight, kDrawWordBreak | kDrawRight, kDrawSingleLine},
        {"SS_LEFTNOWORDWRAP keeps its lines", kLeftNoWordWrap, kDrawExpandTabs, kDrawWordBreak | kDrawSingleLine},
        {"SS_SIMPLE is one line", kSimple, kDrawSingleLine, kDrawWordBreak},
        {"SS_NOPREFIX shows ampersands", kLeft | kNoPrefix, kDrawNoPrefix | kDrawWordBreak, 0},
        {"prefixes by default", kLeft, 0, kDrawNoPrefix},
        {"SS_CENTERIMAGE centres one line", kCenter | kCenterImage, kDrawSingleLine | kDrawVerticalCenter, 0},
        {"SS_ENDELLIPSIS", kLeft | kEndEllipsis, kDrawEndEllipsis | kDrawSingleLine, kDrawWordEllipsis},
        {"SS_WORDELLIPSIS", kLeft | kWordEllipsis, kDrawWordEllipsis | kDrawSingleLine, 0},
        {"SS_SIMPLE ignores SS_CENTERIMAGE", kSimple | kCenterImage, kDrawSingleLine, kDrawVerticalCenter},
        {"window styles above do not matter", kLeftNoWordWrap | 0x50000000u, kDrawExpandTabs, kDrawWordBreak},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        // Starting with every bit set exposes a result that was never written or only added to:
        // the stale bits would fail the mustLack check.
        uint32_t format = 0xFFFFFFFFu;
        ASSERT_TRUE(labelFormat(c.style, format));
        EXPECT_EQ(format & c.mustHave, c.mustHave);
        EXPECT_EQ(format & c.mustLack, 0u);
    }
}

TEST(LabelFormat, PicturesFramesAndOwnerDrawnKeepTheSystemsDrawing) {
    for (const uint32_t style : {kIcon, kOwnerDraw, kBitmap, kEtchedFrame}) {
        SCOPED_TRACE(style);
        uint32_t format = 1234;
        EXPECT_FALSE(labelFormat(style, format));
        // A refusal must leave the caller's value alone, hence the recognisable number put in
        // beforehand.
        EXPECT_EQ(format, 1234u);
    }
}

}  // namespace
