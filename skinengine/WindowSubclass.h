#pragma once
// The engine's own subclassing of windows. Each skinned window's procedure is replaced by one
// dispatcher of this module, which finds the window's entry in a table of the process (a
// short hashed look-up that never leaves the process) and calls the skin procedure of the
// window's kind with the window's state. Messages go to a skinned control many times per
// paint, so the look-up must be cheap: the system's window properties would cost a round
// trip to the window server on some systems for every message.
#include <windows.h>

// Handles a message for a window the engine subclassed. state is the window's zero-filled
// state block (null for kinds without state); messages the procedure does not keep for
// itself go on with passOn.
using SkinProcedure = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void* state);

// A kind of skinned window: its procedure and the size of the state each window keeps.
struct SkinKind {
    SkinProcedure procedure;
    SIZE_T stateSize;
};

// Subclasses window as kind and returns its state block (or, for a kind without state, a
// non-null marker that must not be used). A window the engine subclassed already keeps its
// kind and state and gives null, as does a window that cannot be subclassed (out of memory,
// or the system refused). The state is freed when the window is destroyed.
void* subclassWindow(HWND window, const SkinKind& kind);

// The state of window if the engine subclassed it as kind, otherwise null.
void* subclassStateOf(HWND window, const SkinKind& kind);

// Passes a message on to the procedure window had before the engine subclassed it.
LRESULT passOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Called by the DLL entry point. Entries of windows still alive at detach are not freed: the
// module is pinned once it has subclassed a window, so that happens only at process exit.
void subclassTableProcessAttach();
void subclassTableProcessDetach();
