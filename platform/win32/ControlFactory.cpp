#include "platform/win32/ControlFactory.h"

#include "platform/win32/Encoding.h"

namespace {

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
// It is subclassed by replacing its procedure; the one it had (the class's, or that of a skin
// engine that subclassed it while it was created) is kept in its user data, which is ours.
// Every colour request of its controls passes here, so the hand-off must be cheap: the
// common controls' subclass list costs a property look-up per message.
WNDPROC previousProcedure(HWND hwnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

LRESULT CALLBACK groupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = previousProcedure(hwnd);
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
            // Handed back only while nobody subclassed the group box after us.
            if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(groupBoxProc)) {
                SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            }
            break;
        default:
            break;
    }
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

void subclassGroupBox(HWND hwnd) {
    // The previous procedure is stored first: replacing the procedure sends no message, so
    // the first message to groupBoxProc finds it.
    const LONG_PTR previous = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    if (previous == 0) return;  // the group box keeps its own procedure
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, previous);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(groupBoxProc));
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
    if (control.kind == ControlKind::GroupBox) subclassGroupBox(hwnd);
    return hwnd;
}
