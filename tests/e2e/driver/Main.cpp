// e2e_driver PROGRAM SCENARIO ARTIFACTS: runs one scenario against the program and exits 0 when
// every step held. On the first step that does not hold it reports the file, the line and the
// reason, saves a screenshot of that moment into ARTIFACTS, ends the program and exits 1.
#include <windows.h>

#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/Paths.h"
#include "tests/e2e/driver/Scenario.h"
#include "tests/e2e/driver/Screen.h"
#include "tests/e2e/driver/WideText.h"

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

std::wstring baseName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

int reportFailure(Session& session, const std::wstring& scenarioPath, int line, const std::wstring& source,
                  const std::wstring& reason) {
    logLine(scenarioPath + L":" + std::to_wstring(line) + L": FAILED: " + source);
    logLine(L"    " + reason);
    Capture capture;
    const std::wstring shot = session.artifactsFolder + L"\\" + session.scenarioName + L"-failed-line" +
                              std::to_wstring(line) + L".bmp";
    if (captureScreen(wholeScreen(), capture) && saveBmp(capture, shot)) {
        logLine(L"    screenshot: " + shot);
    } else {
        logLine(L"    (no screenshot could be saved)");
    }
    session.program.terminate();
    return kFailed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        logLine(L"usage: e2e_driver PROGRAM SCENARIO ARTIFACTS-FOLDER");
        return kUsage;
    }
    if (!publishProgramFolders()) {
        logLine(L"the system and temporary folders are unknown");
        return kUsage;
    }
    Session session;
    session.programPath = expandPath(argv[1]);
    const std::wstring scenarioPath = expandPath(argv[2]);
    session.artifactsFolder = expandPath(argv[3]);
    session.scenarioName = baseName(scenarioPath);
    CreateDirectoryW(session.artifactsFolder.c_str(), nullptr);  // it may exist already

    const ScenarioParse scenario = loadScenario(scenarioPath);
    if (!scenario.error.empty()) {
        logLine(scenarioPath + L": " + scenario.error);
        return kUsage;
    }
    if (scenario.steps.empty()) {
        logLine(scenarioPath + L": the scenario has no steps");
        return kUsage;
    }
    for (const Step& step : scenario.steps) {
        logLine(L"  " + std::to_wstring(step.line) + L": " + step.source);
        const Outcome outcome = runStep(session, step);
        if (!outcome.ok) return reportFailure(session, scenarioPath, step.line, step.source, outcome.reason);
    }
    // A scenario ends the program itself and checks how it ended; one left running hides that.
    if (session.program.running()) {
        const Step& last = scenario.steps.back();
        return reportFailure(session, scenarioPath, last.line, last.source,
                             L"the scenario ends with the program still running (close it and expect its exit)");
    }
    logLine(scenarioPath + L": passed");
    return kPassed;
}
