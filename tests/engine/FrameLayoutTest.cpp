/*
 * Checks how a skinned window frame is divided up and which part a point falls on. A plain
 * FrameShape goes into layoutFrame, and the layout that comes back is either inspected directly or
 * handed to hitTestFrame, so no real window is needed. The usable shapes run through both the
 * geometry checks and the hit tests, which ties the place where a part is drawn to the place where
 * it answers a click. Shapes that cannot be skinned must give an unusable layout that reports no
 * part at all.
 */
#include "skinengine/FrameLayout.h"

#include <gtest/gtest.h>

namespace {

struct FrameCase {
    const char* label;
    // Initialised in the order width, height, client rectangle (left, top, right, bottom), the
    // icon, minimise and close flags, then the skin's caption height.
    FrameShape shape;
};

// Shapes as Windows gives them: the program's main window, a message box, a window without
// a minimise box, one without a system menu, a tall caption under a small skin caption.
const FrameCase kUsableFrames[] = {
    {"main window with icon", {375, 365, {4, 23, 371, 361}, true, true, true, 24}},
    {"message box, no icon, no minimise", {120, 90, {3, 22, 117, 87}, false, false, true, 22}},
    {"no minimise box", {300, 200, {4, 23, 296, 196}, true, false, true, 24}},
    {"no system menu", {300, 200, {4, 23, 296, 196}, false, false, false, 24}},
    {"tall caption, small skin caption", {300, 200, {4, 44, 296, 196}, true, true, true, 20}},
};

// Shared edges count as inside, so a part may touch the border of the caption.
bool inside(const LayoutRect& inner, const LayoutRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

// Right and bottom edges are exclusive: parts that merely touch do not overlap. An empty rectangle
// overlaps nothing, so a part the window lacks passes whatever its coordinates are.
bool overlap(const LayoutRect& a, const LayoutRect& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int centreX(const LayoutRect& r) { return (r.left + r.right) / 2; }
int centreY(const LayoutRect& r) { return (r.top + r.bottom) / 2; }

TEST(FrameLayout, PartsLieInTheCaptionWithoutOverlapping) {
    for (const FrameCase& c : kUsableFrames) {
        SCOPED_TRACE(c.label);
        const FrameLayout layout = layoutFrame(c.shape);
        ASSERT_TRUE(layout.usable);
        EXPECT_EQ(layout.caption.bottom, c.shape.client.top);
        for (const LayoutRect* part : {&layout.icon, &layout.minimise, &layout.close}) {
            // A part the window lacks has no position worth checking.
            if (!part->empty()) {
                EXPECT_TRUE(inside(*part, layout.caption));
            }
        }
        // These work in both directions: a missing part must be empty, and a part the shape asks
        // for must not be dropped.
        EXPECT_EQ(layout.close.empty(), !c.shape.hasClose);
        EXPECT_EQ(layout.minimise.empty(), !c.shape.hasMinimise);
        EXPECT_EQ(layout.icon.empty(), !c.shape.hasIcon);
        EXPECT_FALSE(overlap(layout.close, layout.minimise));
        EXPECT_FALSE(overlap(layout.text, layout.minimise));
        EXPECT_FALSE(overlap(layout.text, layout.close));
        EXPECT_FALSE(overlap(layout.text, layout.icon));
        if (!layout.close.empty()) {
            // Close is the rightmost part, just inside the frame.
            EXPECT_LE(layout.close.right, c.shape.width - c.shape.client.left);
            // For the main window, 375 wide with a client left of 4, the right edge must fall
            // between 366 and 371.
            EXPECT_GT(layout.close.right, c.shape.width - c.shape.client.left - 6);
        }
    }
}

TEST(FrameLayout, HitTestFindsWhatIsDrawnWhereItIsDrawn) {
    for (const FrameCase& c : kUsableFrames) {
        SCOPED_TRACE(c.label);
        const FrameLayout layout = layoutFrame(c.shape);
        if (!layout.close.empty()) {
            EXPECT_EQ(hitTestFrame(layout, centreX(layout.close), centreY(layout.close)), FramePart::Close);
            EXPECT_EQ(hitTestFrame(layout, layout.close.left, layout.close.top), FramePart::Close);
            // The left and top edges belong to the button, but the right edge is the first column
            // past it.
            EXPECT_NE(hitTestFrame(layout, layout.close.right, centreY(layout.close)), FramePart::Close);
        }
        if (!layout.minimise.empty()) {
            EXPECT_EQ(hitTestFrame(layout, centreX(layout.minimise), centreY(layout.minimise)), FramePart::Minimise);
            // Between minimise and close is caption: a click there must not close the window.
            EXPECT_EQ(hitTestFrame(layout, layout.minimise.right, centreY(layout.close)), FramePart::Caption);
        }
        // The title has no part of its own in the hit test; it counts as caption.
        EXPECT_EQ(hitTestFrame(layout, centreX(layout.text), centreY(layout.text)), FramePart::Caption);
        EXPECT_EQ(hitTestFrame(layout, c.shape.width / 2, c.shape.client.top + 5), FramePart::None);
    }
}

// Both shapes have the same 44 pixels above the client area, so only the skin's caption height
// differs. The button comes out 6 lower than that height: 20 gives 14 and 40 gives 34.
TEST(FrameLayout, ButtonsAreBoundedByTheSkinsCaption) {
    const FrameLayout tall = layoutFrame({300, 200, {4, 44, 296, 196}, true, true, true, 20});
    EXPECT_EQ(tall.close.bottom - tall.close.top, 14);
    const FrameLayout roomy = layoutFrame({300, 200, {4, 44, 296, 196}, true, true, true, 40});
    EXPECT_EQ(roomy.close.bottom - roomy.close.top, 34);
}

TEST(FrameLayout, FramesTooSmallToSkinAreLeftToTheSystem) {
    const struct {
        const char* label;
        FrameShape shape;
    } kCases[] = {
        {"minimised: empty client", {160, 24, {4, 23, 4, 23}, true, true, true, 24}},
        {"no caption", {300, 200, {4, 4, 296, 196}, false, false, true, 24}},
        {"client outside the window", {300, 200, {4, 23, 310, 196}, false, false, true, 24}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        const FrameLayout layout = layoutFrame(c.shape);
        EXPECT_FALSE(layout.usable);
        // The point (150, 10) is within all three windows, so None must come from the layout being
        // unusable and not from a miss.
        EXPECT_EQ(hitTestFrame(layout, 150, 10), FramePart::None);
    }
}

}  // namespace
