#pragma once
// The windows that are open now, each owned here until its HWND is destroyed.
#include <memory>

#include "platform/win32/LiveWindow.h"

LiveWindow& addOpenWindow(std::unique_ptr<LiveWindow> window, bool first);
// The most recently opened live window of a definition, or nullptr.
LiveWindow* findOpenWindow(const WindowDefinition& definition);
bool isFirstWindow(const LiveWindow& window);
bool isOpenWindow(HWND hwnd);
HWND firstWindowHandle();
// Called once the window's HWND is gone; releases the object.
void windowDestroyed(const LiveWindow& window);
