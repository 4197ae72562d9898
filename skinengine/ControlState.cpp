#include "skinengine/ControlState.h"

#include "skinengine/SkinProcedures.h"
#include "skinengine/SubclassState.h"

namespace {

// How many controls of the process are muted now: while none is, a colour answer needs no
// look-up of the control's state. A plain global, zero-filled at load.
volatile LONG gMutedControls;

}  // namespace

ControlState* skinnedControlState(HWND control) {
    DWORD_PTR data = 0;
    if (!control) return nullptr;
    if (GetWindowSubclass(control, buttonSubclass, kSkinSubclassId, &data) && data) {
        return reinterpret_cast<ControlState*>(data);
    }
    if (GetWindowSubclass(control, labelSubclass, kSkinSubclassId, &data) && data) {
        return reinterpret_cast<ControlState*>(data);
    }
    return nullptr;
}

bool isOwnDrawingMuted(HWND control) {
    if (gMutedControls == 0) return false;
    const ControlState* state = skinnedControlState(control);
    return state && state->muted > 0;
}

bool isSkinnedGroupBox(HWND control) {
    // The style is at hand without a look-up; only a window with the group-box type is looked up.
    if (!control || (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) return false;
    DWORD_PTR data = 0;
    if (!GetWindowSubclass(control, buttonSubclass, kSkinSubclassId, &data) || !data) return false;
    return reinterpret_cast<const ControlState*>(data)->kind == ButtonKind::Group;
}

OwnDrawingMute::OwnDrawingMute(ControlState& state) : state_(state) {
    ++state_.muted;
    InterlockedIncrement(&gMutedControls);
}

OwnDrawingMute::~OwnDrawingMute() {
    InterlockedDecrement(&gMutedControls);
    --state_.muted;
}
