#pragma once
// The subclass procedures of the engine, one per kind of window.
#include <windows.h>
#include <commctrl.h>

// Top-level windows with a caption (the program's windows, dialogs, message boxes): frame,
// caption and caption buttons, background, and the colours of their controls.
LRESULT CALLBACK frameSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// BUTTON class: push buttons, check boxes, radio buttons and group boxes.
LRESULT CALLBACK buttonSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// STATIC class: text labels.
LRESULT CALLBACK labelSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// Child dialogs: background and the colours of their controls.
LRESULT CALLBACK containerSubclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
