#pragma once
// The program a scenario drives: one process at a time, started and ended by the scenario.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/driver/Owners.h"

// Creates the process of the program at path, with no arguments; false with a reason.
bool createProgramProcess(const std::wstring& path, KernelObject& process, DWORD& processId, std::wstring& error);

class ProgramUnderTest {
public:
    // Starts the program and waits until it first waits for input; false with a reason.
    bool start(const std::wstring& path, std::wstring& error);
    bool started() const { return static_cast<bool>(process_); }
    bool running() const;
    // Waits up to timeoutMs for the process to end; false while it still runs.
    bool waitForExit(DWORD timeoutMs, DWORD& exitCode);
    // Ends a process that a failed scenario leaves behind, and forgets it.
    void terminate();
    // Forgets an ended process, so that the next start begins a new one.
    void forget();
    // The process's visible top-level windows, topmost first.
    std::vector<HWND> visibleTopLevelWindows() const;

private:
    KernelObject process_;
    DWORD processId_ = 0;
};
