#pragma once
// Asks for the message that tells when the mouse leaves a window, as the hot looks of buttons
// and caption buttons need. The common controls' _TrackMouseEvent is used: it is the
// system's own tracking where the system has it and emulates it where it does not.
#include <windows.h>
#include <commctrl.h>

// flags: TME_LEAVE, with TME_NONCLIENT for the non-client area. True if the leave will come.
inline bool watchMouseLeave(HWND window, DWORD flags) {
    TRACKMOUSEEVENT track = {sizeof track, flags, window, 0};
    return _TrackMouseEvent(&track) != FALSE;
}
