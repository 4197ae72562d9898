/*
 * Paints solid and gradient areas, outlines, strokes and marks with GDI. A button face is built
 * from the smaller primitives: clip, gradient, then frame on top, with a solid fill standing in
 * where a gradient is pointless or fails. Each selection guard is declared after the pen or brush
 * it selects, so it is destroyed first.
 */
#include "skinengine/Painter.h"

#include "skinengine/Gdi.h"

namespace {

// TRIVERTEX channels are 16 bits wide, so the 8-bit value goes in the high byte: green of
// 0x00336699 is 0x66 and becomes 0x6600.
COLOR16 channel(SkinColour colour, int shift) { return static_cast<COLOR16>(((colour >> shift) & 0xFF) << 8); }

TRIVERTEX vertex(LONG x, LONG y, SkinColour colour) {
    TRIVERTEX v;
    v.x = x;
    v.y = y;
    v.Red = channel(colour, 0);
    v.Green = channel(colour, 8);
    v.Blue = channel(colour, 16);
    v.Alpha = 0;
    return v;
}

// Clips dc to the rounded shape of area. Regions are in device units, so the corners of the
// area go through the DC's mapping first (the buffered painters move the window origin).
void clipToRoundRect(HDC dc, const RECT& area, int radius) {
    POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
    LPtoDP(dc, corners, 2);
    // The added 1 extends the region by a device pixel at the right and bottom, edges that it
    // would otherwise leave out. GDI takes corner diameters, hence radius * 2. RGN_AND below can
    // only narrow the clip already set.
    const Region shape(CreateRoundRectRgn(corners[0].x, corners[0].y, corners[1].x + 1, corners[1].y + 1,
                                          radius * 2, radius * 2));
    if (shape) ExtSelectClipRgn(dc, shape.get(), RGN_AND);
}

}  // namespace

void fillSolid(HDC dc, const RECT& area, SkinColour colour) {
    // ExtTextOut with ETO_OPAQUE fills a rectangle without creating a brush.
    const COLORREF old = SetBkColor(dc, colour);
    // No text is drawn: the rectangle is filled with the background colour set just above.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

void fillGradient(HDC dc, const RECT& area, const SkinGradient& gradient) {
    if (area.right <= area.left || area.bottom <= area.top) return;
    if (gradient.top == gradient.bottom) {
        fillSolid(dc, area, gradient.top);
        return;
    }
    // Two opposite corners are enough: the mesh names them by index, and the vertical mode varies
    // the colour only from top to bottom.
    TRIVERTEX vertices[2] = {vertex(area.left, area.top, gradient.top),
                             vertex(area.right, area.bottom, gradient.bottom)};
    GRADIENT_RECT mesh = {0, 1};
    if (!GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V)) {
        fillSolid(dc, area, gradient.top);  // never leave the area unpainted
    }
}

void drawRoundFrame(HDC dc, const RECT& area, SkinColour colour, int radius) {
    const Pen pen(CreatePen(PS_SOLID, 1, colour));
    const SelectGuard selectPen(dc, pen.get());
    // The null brush leaves the interior alone, so a fill painted earlier survives.
    const SelectGuard selectBrush(dc, GetStockObject(NULL_BRUSH));
    if (radius <= 0) {
        Rectangle(dc, area.left, area.top, area.right, area.bottom);
    } else {
        RoundRect(dc, area.left, area.top, area.right, area.bottom, radius * 2, radius * 2);
    }
}

void paintFace(HDC dc, const RECT& area, const SkinFace& face, int radius) {
    {
        // The block ends the guard before the border is drawn, so the outline is not cut by the
        // rounded clip.
        const DcStateGuard keepClip(dc);
        if (radius > 0) clipToRoundRect(dc, area, radius);
        fillGradient(dc, area, face.fill);
    }
    drawRoundFrame(dc, area, face.border, radius);
}

void drawStroke(HDC dc, POINT from, POINT to, SkinColour colour, int width) {
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    const Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER,
                               static_cast<DWORD>(width), &brush, 0, nullptr));
    const SelectGuard selectPen(dc, pen.get());
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

void drawCheckMark(HDC dc, const RECT& box, SkinColour colour) {
    const int size = box.right - box.left;
    // The points lie on a 13-unit grid scaled by the box's width in both directions. Size 13 gives
    // offsets (3,6), (5,9), (10,3); size 16 gives (3,7), (6,11), (12,3), as division comes last
    // and truncates.
    const POINT tick[3] = {
        {box.left + size * 3 / 13, box.top + size * 6 / 13},
        {box.left + size * 5 / 13, box.top + size * 9 / 13},
        {box.left + size * 10 / 13, box.top + size * 3 / 13},
    };
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    const Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 2, &brush, 0, nullptr));
    const SelectGuard selectPen(dc, pen.get());
    Polyline(dc, tick, 3);
}

void drawDisc(HDC dc, const RECT& box, SkinColour fill, SkinColour outline) {
    const Pen pen(CreatePen(PS_SOLID, 1, outline));
    const Brush brush(CreateSolidBrush(fill));
    const SelectGuard selectPen(dc, pen.get());
    const SelectGuard selectBrush(dc, brush.get());
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
}
