#pragma once
// Chooses how a window is skinned and installs the subclass that does it. Windows of classes
// the engine does not know are left alone and keep the system's drawing.
#include <windows.h>

// A window that existed before the attach.
void skinExistingWindow(HWND window);

// A window being created (from the thread's WH_CBT hook, before its first message).
void skinNewWindow(HWND window, const CREATESTRUCTW* creation);
