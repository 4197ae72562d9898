// What every skin must look like, whatever its style: text readable on what it is drawn on,
// disabled text visibly greyed, and button states that can be told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/skinformat/SkinTestFiles.h"

namespace {

double channel(SkinColour c, int shift) {
    const double v = ((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance and contrast ratio: 1 (none) to 21 (black on white).
double luminance(SkinColour c) {
    return 0.2126 * channel(c, 0) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 16);
}

double contrast(SkinColour a, SkinColour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text lies across the whole height of a gradient, so it must read against both ends.
double worstContrast(SkinColour text, const SkinGradient& fill) {
    return std::min(contrast(text, fill.top), contrast(text, fill.bottom));
}

int spread(SkinColour c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b});
}

double distance(SkinColour a, SkinColour b) {
    double sum = 0;
    for (int shift : {0, 8, 16}) {
        const double d = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return std::sqrt(sum);
}

// How far apart two faces look: the largest change in any of their parts.
double faceDistance(const SkinFace& a, const SkinFace& b) {
    return std::max({distance(a.fill.top, b.fill.top), distance(a.fill.bottom, b.fill.bottom),
                     distance(a.border, b.border)});
}

// 4.5 is WCAG AA for body text; 3 for large text and for glyphs such as the caption buttons'.
constexpr double kBodyText = 4.5;
constexpr double kLargeText = 3.0;

TEST(SkinLooks, TextIsReadableOnWhatItIsDrawnOn) {
    for (const std::string& name : kSkinNames) {
        SCOPED_TRACE(name);
        const Skin s = compiledSkin(name);
        EXPECT_GE(contrast(s.text, s.windowBackground), kBodyText) << "text";
        EXPECT_GE(contrast(s.groupText, s.windowBackground), kBodyText) << "group text";
        EXPECT_GE(worstContrast(s.captionTextActive, s.captionActive), kLargeText) << "active caption";
        EXPECT_GE(worstContrast(s.captionTextInactive, s.captionInactive), kLargeText) << "inactive caption";
        for (int state : {kFaceNormal, kFaceHot, kFacePressed}) {
            SCOPED_TRACE("state " + std::to_string(state));
            EXPECT_GE(worstContrast(s.button[state].text, s.button[state].fill), kBodyText) << "button";
            EXPECT_GE(worstContrast(s.captionButton[state].text, s.captionButton[state].fill), kLargeText) << "minimise";
            EXPECT_GE(worstContrast(s.closeButton[state].text, s.closeButton[state].fill), kLargeText) << "close";
        }
        EXPECT_GE(contrast(s.checkMark, s.markFill), kLargeText) << "check mark";
        EXPECT_GE(contrast(s.radioMark, s.markFill), kLargeText) << "radio mark";
    }
}

// Disabled text is grey, still legible, and clearly fainter than the enabled text beside it.
TEST(SkinLooks, DisabledTextIsClearlyGreyed) {
    for (const std::string& name : kSkinNames) {
        SCOPED_TRACE(name);
        const Skin s = compiledSkin(name);
        const double disabled = contrast(s.disabledText, s.windowBackground);
        EXPECT_LE(spread(s.disabledText), 40) << "not grey";
        EXPECT_GE(disabled, 1.8) << "too faint to read";
        EXPECT_LE(disabled, contrast(s.text, s.windowBackground) / 1.6) << "too close to enabled text";

        const SkinFace& off = s.button[kFaceDisabled];
        const double onButton = worstContrast(off.text, off.fill);
        EXPECT_LE(spread(off.text), 40) << "disabled button text not grey";
        EXPECT_GE(onButton, 1.6) << "disabled button text too faint";
        EXPECT_LE(onButton, worstContrast(s.button[kFaceNormal].text, s.button[kFaceNormal].fill) / 1.6)
            << "disabled button text too close to enabled";
    }
}

TEST(SkinLooks, ButtonStatesCanBeToldApart) {
    // About a tenth of the way across a channel: a change that is seen at a glance.
    constexpr double kVisible = 24.0;
    for (const std::string& name : kSkinNames) {
        SCOPED_TRACE(name);
        const Skin s = compiledSkin(name);
        for (const SkinFace* faces : {s.button, s.captionButton, s.closeButton}) {
            EXPECT_GE(faceDistance(faces[kFaceNormal], faces[kFaceHot]), kVisible) << "normal / hot";
            EXPECT_GE(faceDistance(faces[kFaceNormal], faces[kFacePressed]), kVisible) << "normal / pressed";
            EXPECT_GE(faceDistance(faces[kFaceHot], faces[kFacePressed]), kVisible) << "hot / pressed";
        }
        EXPECT_GE(faceDistance(s.button[kFaceNormal], s.button[kFaceDisabled]), 12.0) << "normal / disabled";
    }
}

// The skins are meant to differ: no two of the 23 share their caption and window colours.
TEST(SkinLooks, EachSkinHasItsOwnLook) {
    for (std::size_t i = 0; i < kSkinNames.size(); ++i) {
        const Skin a = compiledSkin(kSkinNames[i]);
        for (std::size_t j = 0; j < i; ++j) {
            const Skin b = compiledSkin(kSkinNames[j]);
            const bool same = a.captionActive.top == b.captionActive.top &&
                              a.captionActive.bottom == b.captionActive.bottom &&
                              a.windowBackground == b.windowBackground && a.button[kFaceNormal].border == b.button[kFaceNormal].border;
            EXPECT_FALSE(same) << kSkinNames[i] << " looks like " << kSkinNames[j];
        }
    }
}

}  // namespace
