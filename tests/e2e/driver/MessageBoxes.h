#pragma once
// Message boxes of the program: visible top-level windows of the dialog class #32770.
#include <windows.h>

#include <string>
#include <vector>

class ProgramUnderTest;

std::vector<HWND> messageBoxes(const ProgramUnderTest& program);
// The one enabled message box, the box that takes input now; null when none.
HWND findMessageBox(const ProgramUnderTest& program);
// A box's text: its static control with identifier 0xFFFF.
std::wstring messageText(HWND box);
