#pragma once
// Asks for the message that tells when the mouse leaves a window, as the hot looks of buttons
// and caption buttons need.
#include <windows.h>

// flags: TME_LEAVE, with TME_NONCLIENT for the non-client area. True if the leave will come.
inline bool watchMouseLeave(HWND window, DWORD flags) {
    TRACKMOUSEEVENT track = {sizeof track, flags, window, 0};
    return TrackMouseEvent(&track) != FALSE;
}
