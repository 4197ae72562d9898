#pragma once
// Screen captures: BitBlt from the screen's DC into a 32-bit DIB section. PrintWindow across
// processes gives black under Wine, so what is captured is what the screen shows.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top-down rows, 0x00RRGGBB
};

// Captures a rectangle of the screen; false when the screen cannot be read.
bool captureScreen(const RECT& area, Capture& capture);
// Captures until two captures a moment apart agree (up to a few seconds), so that a window
// that is still painting is not caught half drawn; the last capture when it never settles.
bool captureSettled(const RECT& area, Capture& capture);
RECT wholeScreen();
// Writes a capture as a 32-bit top-down BMP file.
bool saveBmp(const Capture& capture, const std::wstring& path);
// The colour shown at a screen position as 0xRRGGBB, or false.
bool pixelAt(POINT point, std::uint32_t& colour);
