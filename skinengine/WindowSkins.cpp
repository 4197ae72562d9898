#include "skinengine/WindowSkins.h"

#include "skinengine/ButtonPainter.h"
#include "skinengine/ControlState.h"
#include "skinengine/Heap.h"
#include "skinengine/SkinProcedures.h"
#include "skinengine/SubclassState.h"

namespace {

bool sameClass(const wchar_t* a, const wchar_t* b) { return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL; }

SUBCLASSPROC procedureFor(HWND window, LONG_PTR style) {
    wchar_t name[64];
    if (!GetClassNameW(window, name, 64)) return nullptr;
    if (sameClass(name, L"Button")) return buttonSubclass;
    if (sameClass(name, L"Static")) return labelSubclass;
    const bool child = (style & WS_CHILD) != 0;
    if (!child && (style & WS_CAPTION) == WS_CAPTION) return frameSubclass;
    if (child && sameClass(name, L"#32770")) return containerSubclass;
    return nullptr;
}

// Installs the subclass that skins window. A control's state, with its kind, is made here,
// once; without memory the window keeps its look.
void install(HWND window, LONG_PTR style) {
    const SUBCLASSPROC procedure = procedureFor(window, style);
    if (!procedure) return;
    if (procedure != buttonSubclass && procedure != labelSubclass) {
        installSkinSubclass(window, procedure);
        return;
    }
    DWORD_PTR existing = 0;
    if (GetWindowSubclass(window, procedure, kSkinSubclassId, &existing)) return;  // its state stays
    HeapPtr<ControlState> state = HeapPtr<ControlState>::allocateZeroed();
    if (!state) return;
    state->kind = procedure == buttonSubclass ? buttonKindOf(style) : ButtonKind::Other;
    if (SetWindowSubclass(window, procedure, kSkinSubclassId, reinterpret_cast<DWORD_PTR>(state.get()))) state.release();
}

}  // namespace

void skinExistingWindow(HWND window) { install(window, GetWindowLongPtrW(window, GWL_STYLE)); }

void skinNewWindow(HWND window, const CREATESTRUCTW* creation) {
    // The style in the creation request is the one the window is being made with; the window
    // itself may not carry all of it yet.
    install(window, creation ? static_cast<LONG_PTR>(creation->style) : GetWindowLongPtrW(window, GWL_STYLE));
}
