// start, close, expect exit, expect window / no window / modal, screenshot.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/MessageBoxes.h"
#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/Screen.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// Twice the default polling time-out, since ending may take longer than a repaint.
constexpr DWORD kExitTimeoutMs = 10000;

// On an unknown name, fills outcome with the failure and returns null; otherwise leaves outcome
// alone. Callers therefore return outcome as it stands when they get null.
const WindowDefinition* knownWindow(const std::wstring& name, Outcome& outcome) {
    const WindowDefinition* window = definitionNamed(name);
    if (window == nullptr) outcome = fail(L"no window table is named " + name);
    return window;
}

// Builds the window list that failure messages end with: class, title and enabled state, which is
// what expectModal judges by. A class name longer than 63 characters is cut to fit the buffer.
std::wstring describeWindows(const ProgramUnderTest& program) {
    std::wstring list;
    for (HWND hwnd : program.visibleTopLevelWindows()) {
        wchar_t className[64] = L"";
        GetClassNameW(hwnd, className, 64);
        list += L" [" + std::wstring(className) + L" " + quoted(windowText(hwnd)) +
                (IsWindowEnabled(hwnd) ? L" enabled]" : L" disabled]");
    }
    return list.empty() ? L" none" : list;
}

}  // namespace

Outcome startProgram(Session& session, const Words&) {
    std::wstring error;
    // A box remembered from an earlier process must not be taken for one of the new process, as
    // Windows may reuse handle values. It is dropped even if the start then fails.
    session.messageBox = nullptr;
    return session.program.start(session.programPath, error) ? pass() : fail(error);
}

Outcome closeWindow(Session& session, const Words& args) {
    Outcome outcome = pass();
    const WindowDefinition* window = knownWindow(args[0], outcome);
    if (window == nullptr) return outcome;
    HWND top = nullptr;
    if (!pollUntil([&] { return (top = findTopLevel(session.program, *window)) != nullptr; })) {
        return fail(L"no window " + args[0] + L" to close");
    }
    // Posted, not sent: a sent message would block this step for as long as the program's handler
    // runs, for instance while it shows a modal question. Passing means only that the message was
    // queued; whether the window goes is for a later step to check.
    return PostMessageW(top, WM_CLOSE, 0, 0) ? pass() : fail(L"PostMessageW(WM_CLOSE) failed");
}

Outcome expectExit(Session& session, const Words& args) {
    long expected = 0;
    if (!parseInteger(args[0], expected)) return fail(L"not an exit code: " + args[0]);
    if (!session.program.started()) return fail(L"no program was started");
    DWORD code = 0;
    if (!session.program.waitForExit(kExitTimeoutMs, code)) {
        return fail(L"the program still runs after " + std::to_wstring(kExitTimeoutMs) + L" ms; windows:" +
                    describeWindows(session.program));
    }
    // Forgotten before the code is compared, so a wrong exit code still leaves the session ready
    // for the next start. A second expect exit without a start then fails with "no program was
    // started".
    session.program.forget();
    // Exit codes are unsigned, so the cast lets an expected -1 match 0xFFFFFFFF.
    if (code != static_cast<DWORD>(expected)) {
        return fail(L"exit code " + std::to_wstring(code) + L" (0x" + hexText(code, 8) + L"), expected " + args[0]);
    }
    return pass();
}

Outcome expectWindow(Session& session, const Words& args) {
    Outcome outcome = pass();
    const WindowDefinition* window = knownWindow(args[0], outcome);
    if (window == nullptr) return outcome;
    if (pollUntil([&] { return findTopLevel(session.program, *window) != nullptr; })) return pass();
    return fail(L"no visible window titled " + quoted(fromCodePage936(window->title)) + L"; windows:" +
                describeWindows(session.program));
}

// Passes at the first poll that does not find the window, so it waits for one that is closing but
// does not notice one that opens later.
Outcome expectNoWindow(Session& session, const Words& args) {
    Outcome outcome = pass();
    const WindowDefinition* window = knownWindow(args[0], outcome);
    if (window == nullptr) return outcome;
    if (pollUntil([&] { return findTopLevel(session.program, *window) == nullptr; })) return pass();
    return fail(L"the window is still shown; windows:" + describeWindows(session.program));
}

// Modal: the window (or a message box) is enabled, and every other window of the program is
// disabled, so that nothing else takes input.
Outcome expectModal(Session& session, const Words& args) {
    // The word message is tested before the window tables are searched, so it means a message box
    // here even if a table has that name.
    const bool message = args[0] == L"message";
    const WindowDefinition* window = nullptr;
    if (!message) {
        Outcome outcome = pass();
        window = knownWindow(args[0], outcome);
        if (window == nullptr) return outcome;
    }
    const bool held = pollUntil([&] {
        // The remembered box is preferred while its handle is still a window; otherwise the search
        // is repeated at each poll, since the box may not be open yet.
        HWND target = message ? (session.messageBox != nullptr && IsWindow(session.messageBox) ? session.messageBox
                                                                                                : findMessageBox(session.program))
                              : findTopLevel(session.program, *window);
        if (target == nullptr || !IsWindowEnabled(target)) return false;
        // Only visible top-level windows count. A target with no other window beside it passes as
        // modal.
        for (HWND other : session.program.visibleTopLevelWindows()) {
            if (other != target && IsWindowEnabled(other)) return false;
        }
        return true;
    });
    return held ? pass() : fail(L"not modal; windows:" + describeWindows(session.program));
}

// The first word names the picture; an optional second one narrows the area from the whole screen
// to a message box or a named window.
Outcome takeScreenshot(Session& session, const Words& args) {
    RECT area = wholeScreen();
    if (args.size() == 2 && args[1] == L"message") {
        HWND box = session.messageBox != nullptr && IsWindow(session.messageBox) ? session.messageBox : nullptr;
        // Polling is skipped when the remembered box is still there.
        if (box == nullptr && !pollUntil([&] { return (box = findMessageBox(session.program)) != nullptr; })) {
            return fail(L"no message box to capture");
        }
        GetWindowRect(box, &area);
    } else if (args.size() == 2) {
        Outcome outcome = pass();
        const WindowDefinition* window = knownWindow(args[1], outcome);
        if (window == nullptr) return outcome;
        HWND top = nullptr;
        if (!pollUntil([&] { return (top = findTopLevel(session.program, *window)) != nullptr; })) {
            return fail(L"no window " + args[1] + L" to capture");
        }
        GetWindowRect(top, &area);
    }
    Capture capture;
    // The pixels come from the screen, not from the window, so anything lying over the rectangle
    // is in the picture too.
    if (!captureSettled(area, capture)) return fail(L"the screen could not be captured");
    // Scenario login with picture name after gives login-after.bmp in the artifacts folder.
    const std::wstring path = session.artifactsFolder + L"\\" + session.scenarioName + L"-" + args[0] + L".bmp";
    return saveBmp(capture, path) ? pass() : fail(L"cannot write " + path);
}
