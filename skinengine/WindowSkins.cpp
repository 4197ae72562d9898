#include "skinengine/WindowSkins.h"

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

}  // namespace

void skinExistingWindow(HWND window) {
    const SUBCLASSPROC procedure = procedureFor(window, GetWindowLongPtrW(window, GWL_STYLE));
    if (procedure) installSkinSubclass(window, procedure);  // without memory the window keeps its look
}

void skinNewWindow(HWND window, const CREATESTRUCTW* creation) {
    // The style in the creation request is the one the window is being made with; the window
    // itself may not carry all of it yet.
    const SUBCLASSPROC procedure = procedureFor(window, creation ? static_cast<LONG_PTR>(creation->style)
                                                                 : GetWindowLongPtrW(window, GWL_STYLE));
    if (procedure) installSkinSubclass(window, procedure);
}
