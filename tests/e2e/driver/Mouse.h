#pragma once
// Real mouse input at screen positions.
#include <windows.h>

// Moves to the point and clicks the left button there: one SendInput call of three events, each
// with its own absolute position. Split calls, SetCursorPos or SetForegroundWindow first lost or
// misplaced clicks under Wine; this form did not.
bool clickAt(POINT point);
