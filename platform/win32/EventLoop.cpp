/*
 * Runs one message loop for two uses: the program's main loop, and a nested one that lasts as long
 * as a given window.
 */
#include "platform/win32/EventLoop.h"

#include "platform/Platform.h"
#include "platform/win32/OpenWindows.h"

namespace {

void dispatch(MSG& msg) {
    HWND top = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    // A message that IsDialogMessageW took is already processed and must not be dispatched again.
    if (top != nullptr && isOpenWindow(top) && IsDialogMessageW(top, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace

void pumpMessagesWhileOpen(HWND window) {
    MSG msg;
    while (window == nullptr || IsWindow(window)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns -1 on error, which a plain test for non-zero would take for a
        // message.
        if (got == -1) return;
        if (got == 0) {
            // The loop is ending: leave the quit message for the outer loop too.
            if (window != nullptr) PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        dispatch(msg);
    }
}

void runEventLoop() { pumpMessagesWhileOpen(nullptr); }

void exitProgram(int code) { ExitProcess(static_cast<UINT>(code)); }
