/*
 * Picks message boxes out of the program's visible top-level windows by their class, and reads a
 * box's text from a child control; the windows are listed afresh on each call.
 */
#include "tests/e2e/driver/MessageBoxes.h"

#include "tests/e2e/driver/ProgramUnderTest.h"
#include "tests/e2e/driver/WideText.h"

namespace {
constexpr int kMessageTextIdentifier = 0xFFFF;
}

std::vector<HWND> messageBoxes(const ProgramUnderTest& program) {
    std::vector<HWND> boxes;
    for (HWND hwnd : program.visibleTopLevelWindows()) {
        wchar_t className[16] = L"";
        if (GetClassNameW(hwnd, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0) boxes.push_back(hwnd);
    }
    return boxes;
}

HWND findMessageBox(const ProgramUnderTest& program) {
    for (HWND box : messageBoxes(program)) {
        // A modal box disables its owner, so a box lying beneath another is passed over.
        if (IsWindowEnabled(box)) return box;
    }
    return nullptr;
}

std::wstring messageText(HWND box) {
    HWND text = GetDlgItem(box, kMessageTextIdentifier);
    return text != nullptr ? windowText(text) : std::wstring();
}
