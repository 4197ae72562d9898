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

    const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    INPUT events[3]{};
    for (int i = 0; i < 3; ++i) {
        events[i].type = INPUT_MOUSE;
        events[i].mi.dx = normalised(point.x, width);
        events[i].mi.dy = normalised(point.y, height);
        events[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    return SendInput(3, events, sizeof(INPUT)) == 3;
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
