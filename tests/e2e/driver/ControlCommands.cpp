// click, expect visible/hidden/enabled/disabled/checked/unchecked, expect text, rect, pixel.
#include "tests/e2e/driver/Commands.h"
#include "tests/e2e/driver/DesignerLookup.h"
#include "tests/e2e/driver/Mouse.h"
#include "tests/e2e/driver/Numbers.h"
#include "tests/e2e/driver/Poll.h"
#include "tests/e2e/driver/Screen.h"
#include "tests/e2e/driver/WideText.h"

namespace {

// Limits a single BM_GETCHECK query, not the polling around it.
constexpr DWORD kCheckTimeoutMs = 2000;

// Callers judge success by control and read error only when control is null. top can be set even
// so, when the window was found but the control was not.
struct Resolved {
    HWND top = nullptr;
    HWND control = nullptr;
    std::wstring error;
};

// One attempt without waiting: the name leads to a window definition, that to a visible top-level
// window of the program, and that to the control. The first missing link supplies the error.
Resolved resolveOnce(const Session& session, const std::wstring& windowName, const std::wstring& controlName) {
    Resolved result;
    const WindowDefinition* window = definitionNamed(windowName);
    if (window == nullptr) {
        result.error = L"no window table is named " + windowName;
        return result;
    }
    result.top = findTopLevel(session.program, *window);
    if (result.top == nullptr) {
        result.error = L"no visible window " + windowName;
        return result;
    }
    ControlSearch search = findControl(result.top, *window, controlName);
    result.control = search.control;
    result.error = search.error;
    return result;
}

// Waits for the window to come up, since a step may follow the click that opens it.
Resolved resolve(const Session& session, const std::wstring& windowName, const std::wstring& controlName) {
    Resolved result;
    // Each try replaces the whole result, so an error from an early try does not linger once the
    // control is found. The return value can be ignored because callers test control.
    pollUntil([&] {
        result = resolveOnce(session, windowName, controlName);
        return result.control != nullptr;
    });
    return result;
}

// The screen position of a control's centre, or of an offset from its top-left corner.
bool targetPoint(const Resolved& target, const Words& args, std::size_t offsetAt, POINT& point, std::wstring& error) {
    RECT rect{};
    GetWindowRect(target.control, &rect);
    // offsetAt is the index of DX in args. With offsetAt 2, two words mean the centre, three fail
    // below because DY is missing, and four give an offset. A control from 100 to 180 across has
    // its centre at 140.
    if (args.size() <= offsetAt) {
        point = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        return true;
    }
    long dx = 0;
    long dy = 0;
    if (args.size() < offsetAt + 2 || !parseInteger(args[offsetAt], dx) || !parseInteger(args[offsetAt + 1], dy)) {
        error = L"an offset is two whole numbers DX DY";
        return false;
    }
    point = POINT{rect.left + dx, rect.top + dy};
    return true;
}

// The control belongs to another process, so the query has a time limit to keep a hung program
// from blocking the driver. No answer makes this false for either expected value, as does an
// indeterminate check box when asked for checked or unchecked.
bool buttonCheck(HWND control, WPARAM expected) {
    DWORD_PTR state = 0;
    return SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kCheckTimeoutMs, &state) &&
           state == expected;
}

// A plain function pointer suffices because the lambdas in the table capture nothing.
struct StateCheck {
    const wchar_t* name;
    bool (*holds)(HWND);
};

// IsWindowVisible also looks at the parents, so a control inside a hidden parent counts as hidden.
const StateCheck kStates[] = {
    {L"visible", [](HWND h) { return IsWindowVisible(h) != FALSE; }},
    {L"hidden", [](HWND h) { return IsWindowVisible(h) == FALSE; }},
    {L"enabled", [](HWND h) { return IsWindowEnabled(h) != FALSE; }},
    {L"disabled", [](HWND h) { return IsWindowEnabled(h) == FALSE; }},
    {L"checked", [](HWND h) { return buttonCheck(h, BST_CHECKED); }},
    {L"unchecked", [](HWND h) { return buttonCheck(h, BST_UNCHECKED); }},
};

// Supplies the failure text of expectState. It queries the control again after the polling has
// ended instead of reusing what the last try saw.
std::wstring describeState(HWND control) {
    DWORD_PTR check = 0;
    SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kCheckTimeoutMs, &check);
    return std::wstring(IsWindowVisible(control) ? L"visible" : L"hidden") +
           (IsWindowEnabled(control) ? L", enabled" : L", disabled") +
           (check == BST_CHECKED ? L", checked" : L", unchecked");
}

}  // namespace

Outcome clickControl(Session& session, const Words& args) {
    const Resolved target = resolve(session, args[0], args[1]);
    if (target.control == nullptr) return fail(target.error);
    POINT point{};
    std::wstring error;
    if (!targetPoint(target, args, 2, point, error)) return fail(error);
    if (!clickAt(point)) {
        return fail(L"the click at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y) + L" could not be sent");
    }
    // Comes after the click has been sent and takes the top-level window, not the control that was
    // clicked.
    settleInput(target.top);
    return pass();
}

Outcome expectState(Session& session, const std::wstring& state, const Words& args) {
    const StateCheck* check = nullptr;
    for (const StateCheck& candidate : kStates) {
        if (state == candidate.name) check = &candidate;
    }
    if (check == nullptr) return fail(L"unknown state " + state);
    Resolved target;
    const bool held = pollUntil([&] {
        // The lookup is repeated on each try, since the window may open or be recreated while
        // polling. A control that cannot be found satisfies no state, so "hidden" needs an
        // existing control in a visible window.
        target = resolveOnce(session, args[0], args[1]);
        return target.control != nullptr && check->holds(target.control);
    });
    if (held) return pass();
    if (target.control == nullptr) return fail(target.error);
    return fail(args[1] + L" is " + describeState(target.control));
}

Outcome expectText(Session& session, const Words& args) {
    Resolved target;
    std::wstring shown;
    // The comparison is exact, case and spaces included. shown outlives the lambda so that the
    // failure can quote the last text read.
    const bool held = pollUntil([&] {
        target = resolveOnce(session, args[0], args[1]);
        if (target.control == nullptr) return false;
        shown = windowText(target.control);
        return shown == args[2];
    });
    if (held) return pass();
    if (target.control == nullptr) return fail(target.error);
    return fail(args[1] + L" shows " + quoted(shown));
}

Outcome expectRect(Session& session, const Words& args) {
    long expected[4] = {};
    // Numbers are parsed before polling starts, so a malformed step fails at once rather than
    // after a wait.
    for (int i = 0; i < 4; ++i) {
        if (!parseInteger(args[2 + static_cast<std::size_t>(i)], expected[i])) return fail(L"LEFT TOP WIDTH HEIGHT are whole numbers");
    }
    Resolved target;
    RECT rect{};
    const bool held = pollUntil([&] {
        target = resolveOnce(session, args[0], args[1]);
        if (target.control == nullptr) return false;
        // Positions are relative to the top-level window's client area, so moving the window does
        // not change them. A rect of 10, 20, 110, 45 matches the arguments 10 20 100 25.
        rect = rectInClient(target.top, target.control);
        return rect.left == expected[0] && rect.top == expected[1] && rect.right - rect.left == expected[2] &&
               rect.bottom - rect.top == expected[3];
    });
    if (held) return pass();
    if (target.control == nullptr) return fail(target.error);
    return fail(args[1] + L" lies at " + std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" size " +
                std::to_wstring(rect.right - rect.left) + L"x" + std::to_wstring(rect.bottom - rect.top) +
                L" in the client area");
}

Outcome expectPixel(Session& session, const Words& args) {
    std::uint32_t expected = 0;
    if (!parseColour(args[4], expected)) return fail(L"a colour is six hexadecimal digits RRGGBB");
    long tolerance = 0;
    if (args.size() == 6 && (!parseInteger(args[5], tolerance) || tolerance < 0 || tolerance > 255)) {
        return fail(L"a tolerance is a whole number 0 to 255");
    }
    // Each colour channel is compared on its own. With tolerance 2, 102030 matches 12202E, but
    // 132030 fails because red differs by 3. The casts to long come before the subtraction, which
    // would wrap around in unsigned arithmetic.
    const auto channelsClose = [tolerance](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift <= 16; shift += 8) {
            const long difference = static_cast<long>(a >> shift & 0xFF) - static_cast<long>(b >> shift & 0xFF);
            if (difference > tolerance || -difference > tolerance) return false;
        }
        return true;
    };
    Resolved target;
    POINT point{};
    std::uint32_t seen = 0;
    bool read = false;
    std::wstring error;
    const bool held = pollUntil([&] {
        target = resolveOnce(session, args[0], args[1]);
        // The point is worked out anew on each try, so it follows a control that moves while
        // polling.
        if (target.control == nullptr || !targetPoint(target, args, 2, point, error)) return false;
        read = pixelAt(point, seen);
        return read && channelsClose(seen, expected);
    });
    if (held) return pass();
    // A malformed offset is reported first: it is noticed only after a control was found, so it
    // explains the failure better than a later lookup error.
    if (!error.empty()) return fail(error);
    if (target.control == nullptr) return fail(target.error);
    if (!read) return fail(L"the screen could not be read");
    return fail(L"the pixel at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y) + L" is " +
                colourText(seen));
}
