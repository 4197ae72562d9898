#pragma once
// Paints the non-client area of a skinned top-level window: frame, caption, icon, caption text
// and the close and minimise buttons in their states.
#include <windows.h>

#include "skinengine/FrameLayout.h"
#include "skinengine/SkinModel.h"

struct FrameLook {
    bool active;
    FramePart hot;      // the caption button under the mouse
    FramePart pressed;  // the caption button held down with the mouse still over it
};

// The layout of window's frame as it is now.
FrameLayout currentFrameLayout(HWND window, const Skin& skin);

// Converts a point in screen coordinates to window coordinates.
POINT screenToWindow(HWND window, POINT screen);

// False, with nothing drawn, when the frame cannot be skinned now (the caller leaves it to
// Windows).
bool paintFrame(HWND window, const Skin& skin, const FrameLook& look);
