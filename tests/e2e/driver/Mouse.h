#pragma once
// Real mouse input at screen positions.
#include <windows.h>

// Moves to the point and clicks the left button there: one SendInput call of three events, each
// with its own absolute position. Split calls, SetCursorPos or SetForegroundWindow first lost or
// misplaced clicks under Wine; this form did not.
bool clickAt(POINT point);

// Returns once the thread of the window has taken the input sent so far: a message sent to a
// thread is handled at its next GetMessage, that is after the message it is dispatching, so a
// few round trips of WM_NULL let the down, up and resulting command messages through. A check
// that something did not change is then meaningful at once.
void settleInput(HWND window);
