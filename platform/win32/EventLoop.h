#pragma once
#include <windows.h>

// Delivers messages until the window is gone (or, with nullptr, until the loop's end).
// The keyboard's dialog keys (Tab, arrows, Escape) work in every window of the program.
void pumpMessagesWhileOpen(HWND window);
