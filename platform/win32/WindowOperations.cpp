// loadFirstWindow, loadWindow, setVisible and setDisabled on live windows.
#include <vector>

#include "platform/Platform.h"
#include "platform/win32/EventLoop.h"
#include "platform/win32/OpenWindows.h"

namespace {

void runCreatedHandler(const WindowDefinition& definition) {
    if (Handler handler = findHandler(definition.createdHandler)) handler();
}

BOOL CALLBACK collectEnabledWindow(HWND hwnd, LPARAM list) {
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

// Every other window of the program stops taking input while a modal window is open.
std::vector<HWND> disableOtherWindows(HWND modal) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), collectEnabledWindow, reinterpret_cast<LPARAM>(&windows));
    std::vector<HWND> disabled;
    for (HWND hwnd : windows) {
        if (hwnd != modal) {
            EnableWindow(hwnd, FALSE);
            disabled.push_back(hwnd);
        }
    }
    return disabled;
}

void show(HWND hwnd) {
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
}

HWND liveControl(const WindowDefinition& window, const char* control) {
    LiveWindow* live = findOpenWindow(window);
    return live != nullptr ? live->control(control) : nullptr;
}

}  // namespace

void loadFirstWindow(const WindowDefinition& window) {
    std::unique_ptr<LiveWindow> built = LiveWindow::build(window, nullptr);
    if (!built) {
        PostQuitMessage(0);  // nothing to show: the event loop ends at once
        return;
    }
    const HWND hwnd = addOpenWindow(std::move(built), true).hwnd();
    runCreatedHandler(window);
    show(hwnd);
}

void loadWindow(const WindowDefinition& window, bool modal) {
    HWND owner = GetActiveWindow();
    if (owner == nullptr) owner = firstWindowHandle();
    std::unique_ptr<LiveWindow> built = LiveWindow::build(window, modal ? owner : nullptr);
    if (!built) return;
    LiveWindow& live = addOpenWindow(std::move(built), false);
    const HWND hwnd = live.hwnd();
    if (modal) live.makeModal(disableOtherWindows(hwnd));
    runCreatedHandler(window);
    show(hwnd);
    if (modal) pumpMessagesWhileOpen(hwnd);
}

void setVisible(const WindowDefinition& window, const char* control, bool shown) {
    HWND hwnd = liveControl(window, control);
    if (hwnd == nullptr) return;
    if (shown) {
        ShowWindow(hwnd, SW_SHOWNA);
        return;
    }
    // As ShowWindow(SW_HIDE) hides a control, except that what it uncovers is erased with the
    // next paint instead of at once: a handler that hides several controls (the cover labels)
    // has the uncovered area erased once, and returns sooner.
    const bool hadFocus = GetFocus() == hwnd;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
    if (hadFocus) SetFocus(GetParent(hwnd));  // the keyboard focus does not stay in a hidden control
}

void setDisabled(const WindowDefinition& window, const char* control, bool disabled) {
    if (HWND hwnd = liveControl(window, control)) EnableWindow(hwnd, disabled ? FALSE : TRUE);
}
