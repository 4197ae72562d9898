#pragma once
// Where the parts of a skinned frame lie: the caption band, the icon, the caption text and the
// caption buttons, and which part a point is over. Portable (no Windows header), so that the
// geometry is tested natively.
//
// The frame keeps the size Windows gives it, so the client area stays exactly as the program
// laid it out; the skin paints within it. All coordinates are relative to the window's
// top-left corner.
#include <stdint.h>

struct LayoutRect {
    int left;
    int top;
    int right;
    int bottom;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool empty() const { return right <= left || bottom <= top; }
};

enum class FramePart { None, Caption, Icon, Minimise, Close };

struct FrameLayout {
    bool usable;        // false: the frame is too small to skin (minimised, no caption), leave it to Windows
    LayoutRect caption; // the band above the client area, between the outer lines
    LayoutRect icon;    // empty when the window shows no icon
    LayoutRect text;
    LayoutRect minimise;  // empty without a minimise box
    LayoutRect close;     // empty without a system menu
};

struct FrameShape {
    int width;          // the whole window
    int height;
    LayoutRect client;  // the client area within the window
    bool hasIcon;
    bool hasMinimise;
    bool hasClose;
    int buttonLimit;    // the skin's caption height, which bounds the caption buttons
};

FrameLayout layoutFrame(const FrameShape& shape);

FramePart hitTestFrame(const FrameLayout& layout, int x, int y);
