// The subclass of BUTTON windows. The engine paints push buttons, check boxes, radio buttons
// and group boxes itself; the button's own procedure keeps all of their behaviour (clicks,
// checking, notifications), so only painting is taken over.
#include "skinengine/ButtonPainter.h"
#include "skinengine/ControlColours.h"
#include "skinengine/Engine.h"
#include "skinengine/Gdi.h"
#include "skinengine/SkinProcedures.h"
#include "skinengine/SubclassState.h"

namespace {

struct ButtonState {
    bool hot;
    bool leaveTracked;
};

// A group box holds other controls; painting it must not cover them, whether or not the
// program gave it WS_CLIPCHILDREN.
void excludeChildren(HWND window, HDC dc) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT area;
        GetWindowRect(child, &area);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
}

void paintOn(HWND window, HDC dc, const Skin& skin, const ButtonState& state) {
    const DcStateGuard keep(dc);
    if (buttonKindOf(GetWindowLongPtrW(window, GWL_STYLE)) == ButtonKind::Group) excludeChildren(window, dc);
    paintButton(window, dc, skin, ButtonLook{state.hot});
}

// The button's own procedure draws straight to the screen when its state changes (pressed,
// checked, focused, enabled, retitled); the skin's drawing follows at once, in the same message.
void paintNow(HWND window, const Skin& skin, const ButtonState& state) {
    if (!IsWindow(window) || !IsWindowVisible(window)) return;
    const WindowDc dc = WindowDc::client(window);
    if (dc.get()) paintOn(window, dc.get(), skin, state);
}

bool drawsState(UINT message) {
    switch (message) {
    case BM_SETSTATE:
    case BM_SETCHECK:
    case BM_SETSTYLE:
    case BM_CLICK:
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
        return true;
    default:
        return false;
    }
}

void trackHot(HWND window, const Skin& skin, ButtonState& state) {
    if (!state.leaveTracked) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
        state.leaveTracked = TrackMouseEvent(&track) != FALSE;
    }
    if (state.hot) return;
    state.hot = true;
    paintNow(window, skin, state);
}

}  // namespace

LRESULT CALLBACK buttonSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    if (message == WM_NCDESTROY) return endSubclass<ButtonState>(window, message, wParam, lParam, buttonSubclass, data);
    const Skin* skin = currentSkin();
    const ButtonKind kind = buttonKindOf(GetWindowLongPtrW(window, GWL_STYLE));
    ButtonState* state = skin && kind != ButtonKind::Other ? subclassState<ButtonState>(window, buttonSubclass, data) : nullptr;
    if (!state) return DefSubclassProc(window, message, wParam, lParam);

    switch (message) {
    case WM_PAINT: {
        const PaintDc dc(window);
        if (dc.get()) paintOn(window, dc.get(), *skin, *state);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintOn(window, reinterpret_cast<HDC>(wParam), *skin, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
    case WM_MOUSEMOVE:
        if (kind != ButtonKind::Group) trackHot(window, *skin, *state);
        break;
    case WM_MOUSELEAVE: {
        state->leaveTracked = false;
        // A leave can be reported from a cursor position older than the last move; while the
        // cursor is still over the button it stays hot and is watched again.
        POINT cursor;
        if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == window) {
            trackHot(window, *skin, *state);
            break;
        }
        state->hot = false;
        paintNow(window, *skin, *state);
        break;
    }
    default:
        if (kind == ButtonKind::Group && isSkinnedColourMessage(message)) {
            // The group box is the parent of its controls, so their colour questions come here.
            return skinColourAnswer(*skin, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                    DefSubclassProc(window, message, wParam, lParam));
        }
        if (drawsState(message)) {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            if (message == WM_ENABLE && !wParam) state->hot = false;
            paintNow(window, *skin, *state);
            return result;
        }
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
