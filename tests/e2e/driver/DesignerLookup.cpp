/*
 * Turns the names a scenario uses into live window handles. definitionNamed picks a window table,
 * whose title then selects the top-level window and whose rows supply the identifier of a control
 * beneath it. Table strings go through fromCodePage936 before they are compared with wide text. No
 * handle is cached, so each call sees the windows as they are at that moment.
 */
#include "tests/e2e/driver/DesignerLookup.h"

#include <vector>

#include "resources/WindowDefinitions.h"
#include "tests/e2e/driver/ProgramUnderTest.h"
#include "tests/e2e/driver/WideText.h"

namespace {

const WindowDefinition* const kWindows[] = {&MainWindow, &SpecialFeaturesWindow};

struct IdentifierSearch {
    int identifier;
    std::vector<HWND> found;
};

BOOL CALLBACK collectIdentified(HWND hwnd, LPARAM parameter) {
    auto* search = reinterpret_cast<IdentifierSearch*>(parameter);
    if (GetDlgCtrlID(hwnd) == search->identifier) search->found.push_back(hwnd);
    // Going on after a match lets findControl see duplicates instead of silently taking the first.
    return TRUE;
}

}  // namespace

const WindowDefinition* definitionNamed(const std::wstring& name) {
    for (const WindowDefinition* window : kWindows) {
        if (fromCodePage936(window->name) == name) return window;
    }
    return nullptr;
}

HWND findTopLevel(const ProgramUnderTest& program, const WindowDefinition& window) {
    const std::wstring title = fromCodePage936(window.title);
    for (HWND hwnd : program.visibleTopLevelWindows()) {
        // A message box takes the title of the window it belongs to; it is never a table's window.
        wchar_t className[16] = L"";
        // A longer class name is cut to 15 characters, which still cannot equal the six of #32770.
        if (GetClassNameW(hwnd, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0) continue;
        if (windowText(hwnd) == title) return hwnd;
    }
    return nullptr;
}

ControlSearch findControl(HWND top, const WindowDefinition& window, const std::wstring& designerName) {
    ControlSearch result;
    const ControlDefinition* row = nullptr;
    for (std::size_t i = 0; i < window.controlCount && row == nullptr; ++i) {
        if (fromCodePage936(window.controls[i].name) == designerName) row = &window.controls[i];
    }
    const std::wstring windowName = fromCodePage936(window.name);
    if (row == nullptr) {
        result.error = windowName + L" has no control named " + designerName + L" in its table";
        return result;
    }
    // EnumChildWindows walks every descendant, so controls inside group boxes are found too.
    IdentifierSearch search{controlIdentifier(window, *row), {}};
    EnumChildWindows(top, collectIdentified, reinterpret_cast<LPARAM>(&search));
    // Exactly one match is accepted: with two, the choice would hang on enumeration order.
    if (search.found.size() != 1) {
        result.error = std::to_wstring(search.found.size()) + L" windows of " + windowName + L" carry the identifier " +
                       std::to_wstring(search.identifier) + L" of " + designerName;
        return result;
    }
    result.control = search.found.front();
    return result;
}

RECT rectInClient(HWND top, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // Both corners move by the client origin: with it at (100, 80), a corner at (130, 95) becomes
    // (30, 15).
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ScreenToClient(top, &corners[0]);
    ScreenToClient(top, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}
