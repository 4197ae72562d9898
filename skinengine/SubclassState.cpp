/*
 * Installs with reference data 0, which subclassState takes as state not yet allocated.
 */
#include "skinengine/SubclassState.h"

bool installSkinSubclass(HWND window, SUBCLASSPROC procedure) {
    DWORD_PTR existing = 0;
    if (GetWindowSubclass(window, procedure, kSkinSubclassId, &existing)) return true;
    return SetWindowSubclass(window, procedure, kSkinSubclassId, 0) != FALSE;
}
