// expect message, expect no message, ok.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/MessageBoxes.h"
#include "tests/e2e/driver/Mouse.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// How long no box may appear for "expect no message" to hold: a box shows asynchronously after
// the click that causes it.
constexpr DWORD kQuietMs = 1000;

std::wstring describeBoxes(const ProgramUnderTest& program) {
    std::wstring list;
    for (HWND box : messageBoxes(program)) list += L" " + quoted(messageText(box));
    return list.empty() ? L" none" : list;
}

}  // namespace

Outcome expectMessage(Session& session, const Words& args) {
    const std::wstring& expected = args[0];
    HWND found = nullptr;
    const bool shown = pollUntil([&] {
        for (HWND box : messageBoxes(session.program)) {
            if (messageText(box) == expected) {
                found = box;
                return true;
            }
        }
        return false;
    });
    if (!shown) return fail(L"no message box with that text; boxes shown:" + describeBoxes(session.program));
    session.messageBox = found;
    return pass();
}

Outcome expectNoMessage(Session& session, const Words&) {
    const bool appeared = pollUntil([&] { return !messageBoxes(session.program).empty(); }, kQuietMs);
    return appeared ? fail(L"a message box is shown:" + describeBoxes(session.program)) : pass();
}

// Clicks OK of the box found last (or of the box that takes input now) with the mouse, and
// waits until the box is gone.
Outcome confirmMessage(Session& session, const Words&) {
    HWND box = session.messageBox != nullptr && IsWindow(session.messageBox) ? session.messageBox : nullptr;
    if (box == nullptr && !pollUntil([&] { return (box = findMessageBox(session.program)) != nullptr; })) {
        return fail(L"no message box to confirm");
    }
    HWND button = GetDlgItem(box, IDOK);
    if (button == nullptr) return fail(L"the message box has no OK button");
    RECT rect{};
    GetWindowRect(button, &rect);
    if (!clickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2})) {
        return fail(L"the click on OK could not be sent");
    }
    session.messageBox = nullptr;
    if (!pollUntil([&] { return !IsWindow(box); })) return fail(L"the message box stayed open after OK was clicked");
    return pass();
}
