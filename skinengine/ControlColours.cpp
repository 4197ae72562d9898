#include "skinengine/ControlColours.h"

#include "skinengine/ControlState.h"
#include "skinengine/Engine.h"

bool isSkinnedColourMessage(UINT message) {
    return message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN || message == WM_CTLCOLORDLG ||
           message == WM_CTLCOLORMSGBOX;
}

LRESULT skinColourAnswer(const Skin& skin, HDC dc, HWND control, LRESULT answer) {
    const HBRUSH brush = backgroundBrush();
    if (!brush) return answer;
    // A control whose own drawing is muted draws on dc now: it is clipped to nothing.
    if (isOwnDrawingMuted(control)) IntersectClipRect(dc, 0, 0, 0, 0);
    // The system's window-text colour is what every control gets when nobody chooses (it is
    // DefWindowProc's answer, and our program's kBlack): on a dark skin it would be unreadable,
    // so the skin's text colour takes its place. Any other colour is the program's choice and
    // stays, such as the blue of a label. A group box's kind is in its state, kept since it
    // was subclassed, so no class name is compared here.
    if (answer == 0 || GetTextColor(dc) == GetSysColor(COLOR_WINDOWTEXT)) {
        SetTextColor(dc, isSkinnedGroupBox(control) ? skin.groupText : skin.text);
    }
    SetBkColor(dc, skin.windowBackground);
    return reinterpret_cast<LRESULT>(brush);
}

HBRUSH askParentColours(const Skin& skin, HWND control, HDC dc, UINT message) {
    HWND parent = GetParent(control);
    LRESULT answer = 0;
    if (parent) answer = SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    // A parent the engine does not skin answers for itself; the result is made the skin's
    // here, and a skinned parent's answer passes through unchanged.
    return reinterpret_cast<HBRUSH>(skinColourAnswer(skin, dc, control, answer));
}
