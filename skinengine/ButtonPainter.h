#pragma once
// Paints the kinds of BUTTON the engine skins, each from its style and state.
#include <windows.h>

#include "skinengine/SkinModel.h"

enum class ButtonKind { Other, Push, Check, Radio, Group };

// The kind a BUTTON window is drawn as, from its style; Other keeps the system's drawing
// (owner-drawn, user buttons and the like).
ButtonKind buttonKindOf(LONG_PTR style);

struct ButtonLook {
    bool hot;       // the mouse is over it
};

// Paints window (a BUTTON of a kind other than Other) on dc, whose origin is its client area.
void paintButton(HWND window, HDC dc, const Skin& skin, const ButtonLook& look);
