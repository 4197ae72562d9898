#include "platform/win32/ControlFactory.h"

#include <commctrl.h>

#include "platform/win32/Encoding.h"

namespace {

constexpr UINT_PTR kGroupBoxSubclassId = 0x47524F55;  // 'GROU'

struct ClassAndStyle {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ClassAndStyle classAndStyle(const ControlDefinition& control) {
    switch (control.kind) {
        case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | BS_MULTILINE, 0};
        case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0};
        case ControlKind::RadioButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        // Holds controls: Tab moves into it, and its children never paint over each other.
        case ControlKind::GroupBox: return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        // SS_NOTIFY makes a label take the clicks in its rectangle, so that a cover label
        // really covers: nothing beneath it can be ticked unseen.
        case ControlKind::Label:
            return {L"STATIC", static_cast<DWORD>((control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | SS_NOPREFIX | SS_NOTIFY), 0};
    }
    return {L"STATIC", SS_LEFT, 0};
}

// A group box here is the parent of its controls. Their notifications and colour requests go
// to the window they belong to, its interior is painted like the window's background, and it
// answers hit tests itself instead of letting clicks fall through to the window.
LRESULT CALLBACK groupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
        case WM_ERASEBKGND: {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            auto brush = reinterpret_cast<HBRUSH>(
                SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(hwnd)));
            if (brush == nullptr) brush = GetSysColorBrush(COLOR_BTNFACE);
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(dc, &client, brush);
            return 1;
        }
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, groupBoxProc, kGroupBoxSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

HWND createControl(const ControlDefinition& control, HWND parent, int identifier, HFONT font) {
    const ClassAndStyle kind = classAndStyle(control);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
    if (control.visible) style |= WS_VISIBLE;
    if (control.disabled) style |= WS_DISABLED;
    if (control.tabStop) style |= WS_TABSTOP;

    const std::wstring caption = toWide(control.caption != nullptr ? control.caption : "");
    HWND hwnd = CreateWindowExW(kind.exStyle | WS_EX_NOPARENTNOTIFY, kind.className, caption.c_str(), style, control.left,
                                control.top, control.width, control.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)), GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) return nullptr;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.kind == ControlKind::GroupBox) SetWindowSubclass(hwnd, groupBoxProc, kGroupBoxSubclassId, 0);
    return hwnd;
}
