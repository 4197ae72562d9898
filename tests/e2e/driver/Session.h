#pragma once
// What a running scenario keeps between steps, and the outcome of one step.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/driver/ProgramUnderTest.h"
#include "tests/e2e/driver/Screen.h"

struct FileState {
    bool exists = false;
    std::string bytes;
    FILETIME lastWrite{};
};

// What the screen showed over a control when "snapshot" took it.
struct Picture {
    std::vector<std::wstring> target;  // WINDOW CONTROL [DX DY WIDTH HEIGHT]
    Capture capture;
};

struct Session {
    std::wstring programPath;
    std::wstring artifactsFolder;   // Windows path, no trailing separator
    std::wstring scenarioName;      // prefixes every artifact of the scenario
    ProgramUnderTest program;
    HWND messageBox = nullptr;      // the box the last "expect message" found
    std::map<std::wstring, FileState> remembered;  // by expanded path
    std::map<std::wstring, Picture> pictures;      // by snapshot name
};

struct Outcome {
    bool ok;
    std::wstring reason;
};

inline Outcome pass() { return Outcome{true, std::wstring()}; }
inline Outcome fail(std::wstring reason) { return Outcome{false, std::move(reason)}; }

using Words = std::vector<std::wstring>;
