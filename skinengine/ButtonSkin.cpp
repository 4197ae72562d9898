// The subclass of BUTTON windows. The engine paints push buttons, check boxes, radio buttons
// and group boxes itself; the button's own procedure keeps all of their behaviour (clicks,
// checking, notifications), so only painting is taken over.
// Its state (ControlState) is made when the window is subclassed (WindowSkins.cpp).
#include "skinengine/ButtonPainter.h"
#include "skinengine/ControlColours.h"
#include "skinengine/ControlState.h"
#include "skinengine/Engine.h"
#include "skinengine/Gdi.h"
#include "skinengine/MouseLeave.h"
#include "skinengine/SkinProcedures.h"

namespace {

// A group box holds other controls; painting it must not cover them. With WS_CLIPCHILDREN
// its paint DC leaves them out already (and walking the children costs a round trip to the
// window server per child on some systems), so only a group box without it is clipped here.
void excludeChildren(HWND window, HDC dc) {
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CLIPCHILDREN) return;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT area;
        GetWindowRect(child, &area);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
}

void paintOn(HWND window, HDC dc, const Skin& skin, ControlState& state) {
    const OwnDrawingUnmute unmute(state);
    const DcStateGuard keep(dc);
    if (state.kind == ButtonKind::Group) excludeChildren(window, dc);
    paintButton(window, dc, skin, ButtonLook{state.hot});
}

// The skin's drawing of a new state comes with the next WM_PAINT: every state change of one
// click (pressed, released, checked, siblings unchecked, focus moved) is painted once, after
// the program's handler has run.
void repaintLater(HWND window) { InvalidateRect(window, nullptr, FALSE); }

// The messages on which the button's own procedure draws straight to the screen: that drawing
// is muted (ControlState.h) and the button repainted later.
bool drawsState(UINT message) {
    switch (message) {
    case BM_SETSTATE:
    case BM_SETCHECK:
    case BM_SETSTYLE:
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        return true;
    default:
        return false;
    }
}

// The input that changes a button's state. The procedure changes it through the messages
// above (which it sends to the button, so they pass this subclass), but the button is
// repainted after these too, whatever way the procedure took.
bool changesState(UINT message) {
    switch (message) {
    case BM_CLICK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
        return true;
    default:
        return false;
    }
}

void trackHot(HWND window, ControlState& state) {
    if (!state.leaveTracked) {
        state.leaveTracked = watchMouseLeave(window, TME_LEAVE);
    }
    if (state.hot) return;
    state.hot = true;
    repaintLater(window);
}

LRESULT buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void* data) {
    const Skin* skin = currentSkin();
    ControlState* state = static_cast<ControlState*>(data);
    if (!skin) return passOn(window, message, wParam, lParam);
    if (message == BM_SETSTYLE || (message == WM_STYLECHANGED && wParam == static_cast<WPARAM>(GWL_STYLE))) {
        // The kind follows a change of style; the button is repainted in its new kind.
        LRESULT result = 0;
        {
            const OwnDrawingMute mute(*state);
            result = passOn(window, message, wParam, lParam);
        }
        state->kind = buttonKindOf(GetWindowLongPtrW(window, GWL_STYLE));
        repaintLater(window);
        return result;
    }
    if (state->kind == ButtonKind::Other) return passOn(window, message, wParam, lParam);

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
        if (state->kind != ButtonKind::Group) trackHot(window, *state);
        break;
    case WM_MOUSELEAVE: {
        state->leaveTracked = false;
        // A leave can be reported from a cursor position older than the last move; while the
        // cursor is still over the button it stays hot and is watched again.
        POINT cursor;
        if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == window) {
            trackHot(window, *state);
            break;
        }
        state->hot = false;
        repaintLater(window);
        break;
    }
    default:
        if (state->kind == ButtonKind::Group && isSkinnedColourMessage(message)) {
            // The group box is the parent of its controls, so their colour questions come here.
            return skinColourAnswer(*skin, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                    passOn(window, message, wParam, lParam));
        }
        if (drawsState(message)) {
            LRESULT result = 0;
            {
                const OwnDrawingMute mute(*state);
                result = passOn(window, message, wParam, lParam);
            }
            if (message == WM_ENABLE && !wParam) state->hot = false;
            repaintLater(window);
            return result;
        }
        if (changesState(message)) {
            const LRESULT result = passOn(window, message, wParam, lParam);
            if (IsWindow(window)) repaintLater(window);
            return result;
        }
        break;
    }
    return passOn(window, message, wParam, lParam);
}

}  // namespace

const SkinKind kButtonSkin = {buttonProcedure, sizeof(ControlState)};
