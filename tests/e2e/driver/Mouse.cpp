#include "tests/e2e/driver/Mouse.h"

namespace {

LONG normalised(LONG position, int extent) {
    return static_cast<LONG>((static_cast<long long>(position) * 65536 + extent - 1) / extent);
}

}  // namespace

bool clickAt(POINT point) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width <= 0 || height <= 0 || point.x < 0 || point.y < 0 || point.x >= width || point.y >= height) return false;

    // Move, press, release; then the pointer is parked in the screen's bottom-right corner, where
    // no window of the program lies, so that no control is left drawn in its hot state and
    // pictures taken later show the controls as they are.
    const DWORD flags[4] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0};
    const POINT at[4] = {point, point, point, POINT{width - 1, height - 1}};
    INPUT events[4]{};
    for (int i = 0; i < 4; ++i) {
        events[i].type = INPUT_MOUSE;
        events[i].mi.dx = normalised(at[i].x, width);
        events[i].mi.dy = normalised(at[i].y, height);
        events[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    return SendInput(4, events, sizeof(INPUT)) == 4;
}

void settleInput(HWND window) {
    constexpr int kRoundTrips = 4;
    constexpr UINT kRoundTripTimeoutMs = 2000;
    for (int i = 0; i < kRoundTrips; ++i) {
        DWORD_PTR ignored = 0;
        // A window that does not answer is reported by the step that follows.
        if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kRoundTripTimeoutMs, &ignored)) return;
    }
}
