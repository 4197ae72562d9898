#pragma once
// The per-window state of a skinning subclass: created on first use, kept as the subclass's
// reference data, and freed with the subclass on WM_NCDESTROY.
#include <windows.h>
#include <commctrl.h>

#include "skinengine/Heap.h"

// Every subclass of the engine uses this identifier with its own procedure, so it never
// collides with the program's subclasses (which use other procedures and identifiers).
constexpr UINT_PTR kSkinSubclassId = 0x534B4E48;  // "SKNH"

// Installs procedure on window unless it is installed already (installing twice would
// replace, and so lose, the state it holds).
bool installSkinSubclass(HWND window, SUBCLASSPROC procedure);

// The state of window's subclass, allocated and stored on the first call; null when memory
// runs out (the subclass then passes messages on unchanged).
template <class State>
State* subclassState(HWND window, SUBCLASSPROC procedure, DWORD_PTR& referenceData) {
    if (!referenceData) {
        HeapPtr<State> fresh = HeapPtr<State>::allocateZeroed();
        if (!fresh || !SetWindowSubclass(window, procedure, kSkinSubclassId, reinterpret_cast<DWORD_PTR>(fresh.get()))) {
            return nullptr;
        }
        referenceData = reinterpret_cast<DWORD_PTR>(fresh.release());
    }
    return reinterpret_cast<State*>(referenceData);
}

// The end of a subclass on WM_NCDESTROY: the state is freed, the subclass removed, and the
// message passed on to the window's own procedure.
template <class State>
LRESULT endSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, SUBCLASSPROC procedure,
                    DWORD_PTR referenceData) {
    const HeapPtr<State> owned(reinterpret_cast<State*>(referenceData));
    RemoveWindowSubclass(window, procedure, kSkinSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}
