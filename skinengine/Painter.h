#pragma once
// Drawing primitives shared by the frame and control painters. All take logical coordinates
// of the DC they are given and leave its settings as they found them.
#include <windows.h>

#include "skinengine/SkinModel.h"

void fillSolid(HDC dc, const RECT& area, SkinColour colour);

// A vertical gradient from the top colour to the bottom colour (MSIMG32's GradientFill).
void fillGradient(HDC dc, const RECT& area, const SkinGradient& gradient);

// A face of a button: its gradient inside a border whose corners are rounded by radius.
void paintFace(HDC dc, const RECT& area, const SkinFace& face, int radius);

// A rounded outline without fill.
void drawRoundFrame(HDC dc, const RECT& area, SkinColour colour, int radius);

// A tick fitted inside box, drawn with a two-pixel stroke.
void drawCheckMark(HDC dc, const RECT& box, SkinColour colour);

// A filled circle inside box, outlined in its own colour.
void drawDisc(HDC dc, const RECT& box, SkinColour fill, SkinColour outline);

// A straight stroke of the given width.
void drawStroke(HDC dc, POINT from, POINT to, SkinColour colour, int width);
