#pragma once
// Creates one live control from its definition row.
#include <windows.h>

#include "platform/WindowDefinition.h"

// The control is created with its initial visible and disabled states, its identifier and
// font; group boxes are made able to hold controls.
HWND createControl(const ControlDefinition& control, HWND parent, int identifier, HFONT font);
