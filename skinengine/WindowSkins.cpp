#include "skinengine/WindowSkins.h"

#include "skinengine/ButtonPainter.h"
#include "skinengine/ControlState.h"
#include "skinengine/SkinProcedures.h"

namespace {

bool sameClass(const wchar_t* a, const wchar_t* b) { return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL; }

const SkinKind* kindFor(HWND window, LONG_PTR style) {
    wchar_t name[64];
    if (!GetClassNameW(window, name, 64)) return nullptr;
    if (sameClass(name, L"Button")) return &kButtonSkin;
    if (sameClass(name, L"Static")) return &kLabelSkin;
    const bool child = (style & WS_CHILD) != 0;
    if (!child && (style & WS_CAPTION) == WS_CAPTION) return &kFrameSkin;
    if (child && sameClass(name, L"#32770")) return &kContainerSkin;
    return nullptr;
}

// Subclasses window as the kind it is skinned as. A button's kind of drawing is decided here,
// once; a window skinned already keeps its state, and without memory a window keeps its look.
void install(HWND window, LONG_PTR style) {
    const SkinKind* kind = kindFor(window, style);
    if (!kind) return;
    void* state = subclassWindow(window, *kind);
    if (state && kind == &kButtonSkin) static_cast<ControlState*>(state)->kind = buttonKindOf(style);
}

}  // namespace

void skinExistingWindow(HWND window) { install(window, GetWindowLongPtrW(window, GWL_STYLE)); }

void skinNewWindow(HWND window, const CREATESTRUCTW* creation) {
    // The style in the creation request is the one the window is being made with; the window
    // itself may not carry all of it yet.
    install(window, creation ? static_cast<LONG_PTR>(creation->style) : GetWindowLongPtrW(window, GWL_STYLE));
}
