#include "skinengine/ControlColours.h"

#include "skinengine/Engine.h"

bool isSkinnedColourMessage(UINT message) {
    return message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN || message == WM_CTLCOLORDLG ||
           message == WM_CTLCOLORMSGBOX;
}

namespace {

bool isGroupBox(HWND control) {
    wchar_t name[16];
    return control && GetClassNameW(control, name, 16) &&
           CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, name, -1, L"Button", -1) == CSTR_EQUAL &&
           (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

}  // namespace

LRESULT skinColourAnswer(const Skin& skin, HDC dc, HWND control, LRESULT answer) {
    const HBRUSH brush = backgroundBrush();
    if (!brush) return answer;
    // DefWindowProc answers with the 3-D face brush and the window-text colour: that is no
    // choice of the program's, so the skin's text colour takes its place.
    const bool systemDefault = answer == 0 || (reinterpret_cast<HBRUSH>(answer) == GetSysColorBrush(COLOR_3DFACE) &&
                                               GetTextColor(dc) == GetSysColor(COLOR_WINDOWTEXT));
    if (systemDefault) SetTextColor(dc, isGroupBox(control) ? skin.groupText : skin.text);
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
