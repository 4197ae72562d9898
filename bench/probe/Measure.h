#pragma once
// One run of one variant: the program (or the bare window) is started, timed until it is shown,
// painted and idle, measured, clicked, repainted and closed.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/driver/Screen.h"

// What is measured of a run; a value below 0 was not measured.
struct RunResult {
    std::wstring error;          // empty when the run went through
    double idleMs = -1;          // creation to WaitForInputIdle done
    double shownMs = -1;         // creation to the window visible
    double paintedMs = -1;       // creation to the window's pixels as settled
    double startupMs = -1;       // creation to idle and painted, whichever is later
    double peakWorkingSetMiB = -1;
    double privateMiB = -1;
    double simplifiedStateMs = -1;   // click on 按钮1 to 标签2 visible
    double simplifiedPixelsMs = -1;  // ... to the pixels of 标签2's area changed
    double editionStateMs = -1;      // click on 单选框1 to 标签3, 标签4 hidden and 按钮4 enabled
    double editionPixelsMs = -1;     // ... to the pixels of the covered area changed
    double editionCover3Ms = -1;     // ... to 标签3 hidden, the handler's first step
    double editionSaveMs = -1;       // ... to 按钮4 enabled, its last
    double bareClickMs = -1;         // bare window: click to its window procedure's button-up
    double repaintMs = -1;           // RedrawWindow(... RDW_UPDATENOW) returning, median of a run's repaints
    double repaintRoundTripMs = -1;  // the same followed by a WM_NULL round trip
    int dirtyAfterRepaint = -1;      // windows still needing paint when RedrawWindow returned (all repaints)
    int dirtyAfterInvalidate = -1;   // the same after RDW_INVALIDATE alone: shows the check can see it
    double pixelPollMs = -1;         // the mean time one pixel poll of the click areas took
};

// A full repaint in parts: the frame alone, the window's own client area, and each kind of
// control (every control of the kind repainted on its own, summed), median ms of a few rounds.
struct RepaintParts {
    std::vector<std::wstring> names;
    std::vector<double> ms;
    std::vector<int> windows;
};

struct Calibration {
    RECT rect{};      // the window's rectangle on screen once settled
    Capture image;    // what it shows then
};

struct RunPlan {
    std::wstring exe;
    bool program = false;      // the modifier (controls to click) rather than the bare window
    int repaints = 10;
};

// Starts the exe until it has settled, records how it looks, closes it.
bool calibrate(const RunPlan& plan, Calibration& calibration, std::wstring& error);
// Starts the program, measures the parts of its repaint, closes it.
bool measureRepaintParts(const RunPlan& plan, RepaintParts& parts, std::wstring& error);
// One measured run against the calibrated look.
RunResult measureRun(const RunPlan& plan, const Calibration& calibration);
