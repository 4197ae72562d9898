/*
 * Divides a window's frame into caption, buttons, icon and text, then tells which of them a point
 * falls in. layoutFrame places the buttons from the right edge inwards and the icon from the left,
 * and the text gets what remains between them. hitTestFrame reads the finished layout, so painting
 * and mouse handling agree when both start from the same shape.
 */
#include "skinengine/FrameLayout.h"

namespace {

// Below this the caption cannot hold a readable button or line of text.
constexpr int kMinimumCaption = 12;
constexpr int kButtonGap = 2;
constexpr int kIconSize = 16;

int clampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

FrameLayout layoutFrame(const FrameShape& shape) {
    FrameLayout layout = {};
    const LayoutRect& client = shape.client;
    const int border = client.left;
    // The layout returned here is all zero, so usable is false and each rectangle is empty.
    if (client.empty() || border < 0 || client.top - border < kMinimumCaption || client.right > shape.width ||
        client.bottom > shape.height) {
        return layout;
    }
    layout.usable = true;
    layout.caption = {1, 1, shape.width - 1, client.top};

    // The buttons are square-ish, centred in the band below the top border, and never taller
    // than the skin's own caption allows.
    const int band = client.top - border;
    // With client.left 4, client.top 30 and a limit of 26, the band is 26 high: 22 is cut to 20,
    // giving a button 25 wide whose top is at 7.
    const int buttonHeight = clampInt(band - 4, 8, shape.buttonLimit > 10 ? shape.buttonLimit - 6 : band - 4);
    const int buttonWidth = buttonHeight + buttonHeight / 4;
    const int buttonTop = border + (band - buttonHeight) / 2;
    int right = shape.width - border - kButtonGap;
    if (shape.hasClose) {
        layout.close = {right - buttonWidth, buttonTop, right, buttonTop + buttonHeight};
        right = layout.close.left - kButtonGap;
    }
    if (shape.hasMinimise) {
        layout.minimise = {right - buttonWidth, buttonTop, right, buttonTop + buttonHeight};
        right = layout.minimise.left - kButtonGap;
    }

    int left = border + kButtonGap + 1;
    if (shape.hasIcon) {
        const int iconSize = band - 2 < kIconSize ? band - 2 : kIconSize;
        const int iconTop = border + (band - iconSize) / 2;
        layout.icon = {left, iconTop, left + iconSize, iconTop + iconSize};
        left = layout.icon.right + 4;
    }
    // When buttons and icon leave no room, right equals left and the text is empty, never
    // inverted.
    layout.text = {left, border, right - 2 > left ? right - 2 : left, client.top};
    return layout;
}

// The buttons and the icon lie inside the caption band, so the caption must be tested last.
FramePart hitTestFrame(const FrameLayout& layout, int x, int y) {
    if (!layout.usable) return FramePart::None;
    if (layout.close.contains(x, y)) return FramePart::Close;
    if (layout.minimise.contains(x, y)) return FramePart::Minimise;
    if (layout.icon.contains(x, y)) return FramePart::Icon;
    if (layout.caption.contains(x, y)) return FramePart::Caption;
    return FramePart::None;
}
