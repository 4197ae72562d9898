// key, click frame, move, expect place, expect focus / no focus: what a user does with a window
// as a whole, by keyboard and by its frame, and where its keyboard focus lies.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/Mouse.h"
#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/WideText.h"

namespace {

struct NamedKey {
    const wchar_t* name;
    WORD virtualKey;
};

const NamedKey kKeys[] = {
    {L"escape", VK_ESCAPE}, {L"return", VK_RETURN}, {L"space", VK_SPACE}, {L"tab", VK_TAB},
};

// The visible top-level window of that table, polled for, since a step may follow the click
// that opens it; null with a reason.
HWND topWindow(const Session& session, const std::wstring& name, std::wstring& error) {
    const WindowDefinition* window = definitionNamed(name);
    if (window == nullptr) {
        error = L"no window table is named " + name;
        return nullptr;
    }
    HWND top = nullptr;
    if (!pollUntil([&] { return (top = findTopLevel(session.program, *window)) != nullptr; })) {
        error = L"no visible window " + name;
    }
    return top;
}

GUITHREADINFO threadInfo(HWND top) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info);  // all null when it fails
    return info;
}

std::wstring describe(HWND hwnd) {
    if (hwnd == nullptr) return L"nothing";
    wchar_t className[64] = L"";
    GetClassNameW(hwnd, className, 64);
    return std::wstring(className) + L" " + quoted(windowText(hwnd)) + L" (identifier " +
           std::to_wstring(GetDlgCtrlID(hwnd)) + L")";
}

// An offset into a length: a negative one counts back from the far edge.
LONG offsetInto(LONG start, LONG end, long offset) { return offset < 0 ? end + offset : start + offset; }

}  // namespace

// Presses and releases a key. Keyboard input goes to the active window of the program, so the
// step first waits until the window named is that one: a key meant for it never lands elsewhere.
Outcome pressKey(Session& session, const Words& args) {
    const NamedKey* key = nullptr;
    for (const NamedKey& candidate : kKeys) {
        if (args[1] == candidate.name) key = &candidate;
    }
    if (key == nullptr) return fail(L"unknown key " + args[1] + L" (escape, return, space, tab)");
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    if (!pollUntil([&] { return threadInfo(top).hwndActive == top; })) {
        return fail(args[0] + L" is not the active window; the active one is " + describe(threadInfo(top).hwndActive));
    }
    INPUT events[2]{};
    for (INPUT& event : events) {
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = key->virtualKey;
        event.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key->virtualKey, MAPVK_VK_TO_VSC));
    }
    events[1].ki.dwFlags = KEYEVENTF_KEYUP;
    if (SendInput(2, events, sizeof(INPUT)) != 2) return fail(L"the key could not be sent");
    settleInput(top);
    return pass();
}

// Clicks a point of the window's frame (its caption, its buttons): DX, DY from the top-left
// corner of the whole window, or from its right or bottom edge where negative.
Outcome clickFrame(Session& session, const Words& args) {
    long dx = 0;
    long dy = 0;
    if (!parseInteger(args[1], dx) || !parseInteger(args[2], dy)) return fail(L"an offset is two whole numbers DX DY");
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    RECT rect{};
    GetWindowRect(top, &rect);
    const POINT point{offsetInto(rect.left, rect.right, dx), offsetInto(rect.top, rect.bottom, dy)};
    if (!clickAt(point)) {
        return fail(L"the click at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y) + L" could not be sent");
    }
    // The window may be gone after the click; then there is nothing left to settle.
    if (IsWindow(top)) settleInput(top);
    return pass();
}

// Moves the window so that its top-left corner lies at X, Y on the screen, as a program would
// (SetWindowPos); the program sees the same WM_WINDOWPOSCHANGED as after a drag.
Outcome moveWindow(Session& session, const Words& args) {
    long x = 0;
    long y = 0;
    if (!parseInteger(args[1], x) || !parseInteger(args[2], y)) return fail(L"X Y are whole numbers");
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    if (!SetWindowPos(top, nullptr, static_cast<int>(x), static_cast<int>(y), 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        return fail(L"SetWindowPos failed (error " + std::to_wstring(GetLastError()) + L")");
    }
    settleInput(top);
    return pass();
}

Outcome expectPlace(Session& session, const Words& args) {
    long expected[2] = {};
    if (!parseInteger(args[1], expected[0]) || !parseInteger(args[2], expected[1])) {
        return fail(L"LEFT TOP are whole numbers");
    }
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    RECT rect{};
    const bool held = pollUntil([&] {
        GetWindowRect(top, &rect);
        return rect.left == expected[0] && rect.top == expected[1];
    });
    if (held) return pass();
    return fail(args[0] + L" lies at " + std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) +
                L" on the screen");
}

// The keyboard focus of the window's thread is on the control named.
Outcome expectFocus(Session& session, const Words& args) {
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    const WindowDefinition* window = definitionNamed(args[0]);
    const ControlSearch search = findControl(top, *window, args[1]);
    if (search.control == nullptr) return fail(search.error);
    HWND focus = nullptr;
    if (pollUntil([&] { return (focus = threadInfo(top).hwndFocus) == search.control; })) return pass();
    return fail(L"the focus is on " + describe(focus));
}

// No control holds the keyboard focus: it is on the window itself, or on no window at all.
Outcome expectNoFocus(Session& session, const Words& args) {
    std::wstring error;
    HWND top = topWindow(session, args[0], error);
    if (top == nullptr) return fail(error);
    HWND focus = nullptr;
    if (pollUntil([&] {
            focus = threadInfo(top).hwndFocus;
            return focus == nullptr || focus == top;
        })) {
        return pass();
    }
    return fail(L"the focus is on " + describe(focus));
}
