#pragma once
// The colours controls are drawn in. A container (a skinned top-level window, dialog or group
// box) answers its controls' WM_CTLCOLOR* messages with the skin's background; the program's
// own answer still chooses the text colour, so a blue label stays blue.
#include <windows.h>

#include "skinengine/SkinModel.h"

// Turns a container's answer to WM_CTLCOLORSTATIC, BTN, DLG or MSGBOX for control on dc into
// the skin's: the skin's background brush and colour, and the skin's text colour (its group
// text colour for a group box) where the answer left the system's window-text colour, that
// is where the program chose no colour of its own.
LRESULT skinColourAnswer(const Skin& skin, HDC dc, HWND control, LRESULT answer);

// Asks control's parent for its colours on dc (message is WM_CTLCOLORSTATIC or
// WM_CTLCOLORBTN), leaving the text colour selected in dc; returns the background brush,
// never null.
HBRUSH askParentColours(const Skin& skin, HWND control, HDC dc, UINT message);

// True for the messages skinColourAnswer is for.
bool isSkinnedColourMessage(UINT message);
