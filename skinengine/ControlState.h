#pragma once
// The state the engine keeps for each skinned control (the BUTTON and STATIC windows it
// paints), and the muting of the control's own drawing.
//
// A control's own procedure draws straight to the screen, outside WM_PAINT, when its state
// changes (pressed, checked, focused, enabled, retitled). The engine lets it change the state
// but mutes that drawing: every such drawing first asks the parent for its colours on the DC
// it draws on, and a skinned parent answering for a muted control clips that DC to nothing.
// The control is then invalidated, so the skin's drawing comes with the next WM_PAINT, one
// paint however many state changes came first.
#include <windows.h>

#include "skinengine/ButtonPainter.h"

struct ControlState {
    int muted;          // above 0 while the control's own procedure handles a state change
    ButtonKind kind;    // for BUTTON windows: decided when the window is subclassed
    bool hot;           // the mouse is over it
    bool leaveTracked;  // a WM_MOUSELEAVE is on its way
};

// The state of control if it is a skinned BUTTON or STATIC window, otherwise null.
ControlState* skinnedControlState(HWND control);

// True while control's own drawing is muted (see above): its colour answer then clips the DC.
bool isOwnDrawingMuted(HWND control);

// True if control is a skinned group box.
bool isSkinnedGroupBox(HWND control);

// Mutes the control's own drawing for the guard's lifetime. Nests.
class OwnDrawingMute {
public:
    explicit OwnDrawingMute(ControlState& state);
    ~OwnDrawingMute();
    OwnDrawingMute(const OwnDrawingMute&) = delete;
    OwnDrawingMute& operator=(const OwnDrawingMute&) = delete;

private:
    ControlState& state_;
};

// Lifts the mute while the engine paints the control itself (its painter asks the parent for
// colours too, and a paint may come nested in a muted state change), then puts it back.
class OwnDrawingUnmute {
public:
    explicit OwnDrawingUnmute(ControlState& state) : state_(state), muted_(state.muted) { state_.muted = 0; }
    ~OwnDrawingUnmute() { state_.muted = muted_; }
    OwnDrawingUnmute(const OwnDrawingUnmute&) = delete;
    OwnDrawingUnmute& operator=(const OwnDrawingUnmute&) = delete;

private:
    ControlState& state_;
    int muted_;
};
