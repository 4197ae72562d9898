#pragma once
// Finds the live windows and controls that a scenario names, through the program's own window
// tables: a top-level window by its table title, a control by the identifier its row gives it.
#include <windows.h>

#include <string>

#include "platform/WindowDefinition.h"

class ProgramUnderTest;

// The definition of a window by its name in the tables (MainWindow, SpecialFeaturesWindow).
const WindowDefinition* definitionNamed(const std::wstring& name);

// The visible top-level window of the program whose title is the definition's; null when none.
HWND findTopLevel(const ProgramUnderTest& program, const WindowDefinition& window);

struct ControlSearch {
    HWND control = nullptr;
    std::wstring error;  // why no control was found
};

// The descendant of top with the identifier of the named row of window.
ControlSearch findControl(HWND top, const WindowDefinition& window, const std::wstring& designerName);

// A control's rectangle relative to the client area of its top-level window.
RECT rectInClient(HWND top, HWND control);
