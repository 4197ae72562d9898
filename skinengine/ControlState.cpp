#include "skinengine/ControlState.h"

#include "skinengine/SkinProcedures.h"

namespace {

// How many controls of the process are muted now: while none is, a colour answer needs no
// look-up of the control's state. A plain global, zero-filled at load.
volatile LONG gMutedControls;

}  // namespace

ControlState* skinnedControlState(HWND control) {
    void* state = subclassStateOf(control, kButtonSkin);
    if (!state) state = subclassStateOf(control, kLabelSkin);
    return static_cast<ControlState*>(state);
}

bool isOwnDrawingMuted(HWND control) {
    if (gMutedControls == 0) return false;
    const ControlState* state = skinnedControlState(control);
    return state && state->muted > 0;
}

bool isSkinnedGroupBox(HWND control) {
    const ControlState* state = static_cast<const ControlState*>(subclassStateOf(control, kButtonSkin));
    return state && state->kind == ButtonKind::Group;
}

OwnDrawingMute::OwnDrawingMute(ControlState& state) : state_(state) {
    ++state_.muted;
    InterlockedIncrement(&gMutedControls);
}

OwnDrawingMute::~OwnDrawingMute() {
    InterlockedDecrement(&gMutedControls);
    --state_.muted;
}
