// The subclass of skinned top-level windows: their frame and caption, their caption buttons
// (drawn and tracked by the engine, so the system's buttons never show), their background,
// and the colours their controls are drawn in.
#include <windowsx.h>

#include "skinengine/ControlColours.h"
#include "skinengine/Engine.h"
#include "skinengine/FramePainter.h"
#include "skinengine/MouseLeave.h"
#include "skinengine/SkinProcedures.h"

namespace {

struct FrameState {
    bool activeKnown;
    bool active;
    bool leaveTracked;     // a WM_NCMOUSELEAVE is on its way
    FramePart hot;
    FramePart held;        // the caption button the mouse went down on, while the button is held
    bool heldInside;       // the mouse is still over the held button
};

FrameLook lookOf(HWND window, FrameState& state) {
    if (!state.activeKnown) {
        state.active = GetActiveWindow() == window;
        state.activeKnown = true;
    }
    return FrameLook{state.active, state.held == FramePart::None ? state.hot : FramePart::None,
                     state.heldInside ? state.held : FramePart::None};
}

void repaint(HWND window, const Skin& skin, FrameState& state) { paintFrame(window, skin, lookOf(window, state)); }

FramePart partAt(HWND window, const Skin& skin, POINT screen) {
    const POINT at = screenToWindow(window, screen);
    return hitTestFrame(currentFrameLayout(window, skin), at.x, at.y);
}

bool isCaptionButton(FramePart part) { return part == FramePart::Close || part == FramePart::Minimise; }

LRESULT hitTest(HWND window, const Skin& skin, WPARAM wParam, LPARAM lParam) {
    const LRESULT system = passOn(window, WM_NCHITTEST, wParam, lParam);
    const FramePart part = partAt(window, skin, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    if (part == FramePart::Close) return HTCLOSE;
    if (part == FramePart::Minimise) return HTMINBUTTON;
    // The system's buttons are not drawn, so where they would be is plain caption.
    if (system == HTCLOSE || system == HTMINBUTTON || system == HTMAXBUTTON || system == HTHELP) return HTCAPTION;
    return system;
}

// The mouse went down on a caption button: the engine tracks it, as the system's tracking
// would draw the system's button.
void beginHold(HWND window, const Skin& skin, FrameState& state, FramePart part) {
    state.held = part;
    state.heldInside = true;
    SetCapture(window);
    repaint(window, skin, state);
}

void moveHold(HWND window, const Skin& skin, FrameState& state, POINT client) {
    ClientToScreen(window, &client);
    const bool inside = partAt(window, skin, client) == state.held;
    if (inside == state.heldInside) return;
    state.heldInside = inside;
    repaint(window, skin, state);
}

void endHold(HWND window, const Skin& skin, FrameState& state, POINT client) {
    ClientToScreen(window, &client);
    const FramePart held = state.held;
    const bool inside = partAt(window, skin, client) == held;
    state.held = FramePart::None;
    state.heldInside = false;
    ReleaseCapture();
    repaint(window, skin, state);
    if (!inside) return;
    // Posted, so the window closes or minimises after the mouse message has been handled.
    const WPARAM command = held == FramePart::Close ? SC_CLOSE : SC_MINIMIZE;
    PostMessageW(window, WM_SYSCOMMAND, command, MAKELPARAM(client.x, client.y));
}

void trackLeave(HWND window, FrameState& state) {
    if (state.leaveTracked) return;
    state.leaveTracked = watchMouseLeave(window, TME_LEAVE | TME_NONCLIENT);
}

void fillBackground(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, backgroundBrush());
}

LRESULT frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void* data) {
    const Skin* skin = currentSkin();
    FrameState* state = static_cast<FrameState*>(data);
    if (!skin) return passOn(window, message, wParam, lParam);

    switch (message) {
    case WM_NCPAINT:
        if (paintFrame(window, *skin, lookOf(window, *state))) return 0;
        break;
    case WM_NCACTIVATE: {
        state->active = wParam != FALSE;
        state->activeKnown = true;
        // -1 asks the system not to draw its own caption for the new state.
        const LRESULT result = passOn(window, message, wParam, -1);
        repaint(window, *skin, *state);
        return result;
    }
    case WM_SETTEXT:
    case WM_SETICON: {
        // The system draws its caption straight away for these; the skin's goes over it.
        const LRESULT result = passOn(window, message, wParam, lParam);
        repaint(window, *skin, *state);
        return result;
    }
    case WM_NCHITTEST:
        return hitTest(window, *skin, wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCLOSE || wParam == HTMINBUTTON) {
            beginHold(window, *skin, *state, wParam == HTCLOSE ? FramePart::Close : FramePart::Minimise);
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (state->held != FramePart::None) {
            moveHold(window, *skin, *state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (state->held != FramePart::None) {
            endHold(window, *skin, *state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (state->held != FramePart::None && reinterpret_cast<HWND>(lParam) != window) {
            state->held = FramePart::None;
            state->heldInside = false;
            repaint(window, *skin, *state);
        }
        break;
    case WM_NCMOUSEMOVE: {
        const FramePart part = partAt(window, *skin, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        const FramePart hot = isCaptionButton(part) ? part : FramePart::None;
        trackLeave(window, *state);
        if (hot != state->hot) {
            state->hot = hot;
            repaint(window, *skin, *state);
        }
        break;
    }
    case WM_NCMOUSELEAVE:
        state->leaveTracked = false;
        if (state->hot != FramePart::None) {
            state->hot = FramePart::None;
            repaint(window, *skin, *state);
        }
        break;
    case WM_ERASEBKGND:
        fillBackground(window, reinterpret_cast<HDC>(wParam));
        return 1;
    default:
        if (isSkinnedColourMessage(message)) {
            return skinColourAnswer(*skin, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                     passOn(window, message, wParam, lParam));
        }
        break;
    }
    return passOn(window, message, wParam, lParam);
}

}  // namespace

const SkinKind kFrameSkin = {frameProcedure, sizeof(FrameState)};
