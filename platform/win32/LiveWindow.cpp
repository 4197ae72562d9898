/*
 * Turns a window definition into a Win32 window with its controls and answers its messages. build
 * creates the frame, then the icons, then the controls; windowProc finds the object through the
 * HWND's user data and passes messages to handle. A control's row in the definition is also its
 * index in controls_, which links names, identifiers and HWNDs. Either side may go first:
 * WM_NCDESTROY releases the object through windowDestroyed, while the destructor detaches itself
 * before it destroys the HWND.
 */
#include "platform/win32/LiveWindow.h"

#include <cstring>

#include "platform/Platform.h"
#include "platform/win32/ControlFactory.h"
#include "platform/win32/Encoding.h"
#include "platform/win32/OpenWindows.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Merrowick2Window";

COLORREF colourRef(Colour c) { return RGB(c.red, c.green, c.blue); }

// The standard font of dialog windows and their controls: "MS Shell Dlg" at 9 points, which
// each system maps to its own dialog face (宋体 on a Chinese one). The layout's 16-pixel rows
// and 80-pixel text boxes are made for that size.
UniqueFont createDefaultFont() {
    LOGFONTW font{};
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // A negative height asks for the character height without internal leading. At 96 pixels per
    // inch 9 points give -12, at 144 they give -18.
    font.lfHeight = -MulDiv(9, pixelsPerInch, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, L"MS Shell Dlg", LF_FACESIZE);
    return UniqueFont(CreateFontIndirectW(&font));
}

UniqueFont createFont(const FontDescription& d) {
    LOGFONTW font{};
    font.lfHeight = d.height;
    font.lfWidth = d.width;
    font.lfEscapement = d.escapement;
    font.lfOrientation = d.orientation;
    font.lfWeight = d.weight;
    font.lfItalic = d.italic;
    font.lfUnderline = d.underline;
    font.lfStrikeOut = d.strikeOut;
    font.lfCharSet = d.charSet;
    font.lfOutPrecision = d.outPrecision;
    font.lfClipPrecision = d.clipPrecision;
    font.lfQuality = d.quality;
    font.lfPitchAndFamily = d.pitchAndFamily;
    const std::wstring face = toWide(d.face);
    // Copies at most LF_FACESIZE - 1 characters and always terminates, so a longer face name is
    // cut.
    lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
    return UniqueFont(CreateFontIndirectW(&font));
}

DWORD frameStyle(const FrameDefinition& frame) {
    // Without WS_VISIBLE the window stays hidden until it is shown, and without WS_THICKFRAME the
    // user cannot resize it.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (frame.minimizeBox) style |= WS_MINIMIZEBOX;
    return style;
}

// The stored size is kept unless the platform's frame leaves less client area than the
// controls need; then the window grows just enough.
SIZE windowSize(const WindowDefinition& d, DWORD style, DWORD exStyle) {
    // AdjustWindowRectEx moves left and top below zero, so the size is the difference of the
    // edges. For a stored 375 by 365 and a client area of 368 by 336, a frame adding 16 and 39
    // needs 384 by 375, and both grow; one adding 6 and 28 needs 374 by 364, and the stored size
    // stays.
    RECT needed{0, 0, d.minClientWidth, d.minClientHeight};
    AdjustWindowRectEx(&needed, style, FALSE, exStyle);
    const LONG width = needed.right - needed.left;
    const LONG height = needed.bottom - needed.top;
    return SIZE{d.width > width ? d.width : width, d.height > height ? d.height : height};
}

}  // namespace

bool LiveWindow::registerClass() {
    // The lambda runs once per process, since a second registration of the same class name would
    // fail. A failure is remembered too, and every later build then returns null.
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = windowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour given in place of a brush must be its index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

// Returns null when the class, the frame or any control cannot be made. The definition is kept by
// reference and must outlive the window.
std::unique_ptr<LiveWindow> LiveWindow::build(const WindowDefinition& definition, HWND owner) {
    if (!registerClass()) return nullptr;
    std::unique_ptr<LiveWindow> window(new LiveWindow(definition));
    const DWORD style = frameStyle(definition.frame);
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    const SIZE size = windowSize(definition, style, exStyle);
    const std::wstring title = toWide(definition.title);
    // WM_NCCREATE attaches the object to the HWND; WM_NCDESTROY detaches it again.
    CreateWindowExW(exStyle, kWindowClass, title.c_str(), style, definition.left, definition.top, size.cx, size.cy, owner,
                    nullptr, GetModuleHandleW(nullptr), window.get());
    // hwnd_ is set by windowProc during creation and cleared again by WM_NCDESTROY, so this test
    // covers a failure at either stage.
    if (window->hwnd_ == nullptr) return nullptr;
    if (definition.disabled) EnableWindow(window->hwnd_, FALSE);
    window->loadIcons();
    if (!window->buildControls()) {
        // WM_NCDESTROY clears hwnd_, so the destructor does not destroy the window again. The
        // object is not in the open-window list yet, so unique_ptr still releases it.
        DestroyWindow(window->hwnd_);
        return nullptr;
    }
    return window;
}

LiveWindow::~LiveWindow() {
    if (hwnd_ != nullptr) {
        // Detaching first keeps the messages of the destruction away from this object. So the
        // WM_DESTROY branch of handle does not run on this path: no owners are enabled and no quit
        // message is posted.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void LiveWindow::loadIcons() {
    if (definition_.iconResource == 0) return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto resource = MAKEINTRESOURCEW(definition_.iconResource);
    bigIcon_ = UniqueIcon(static_cast<HICON>(LoadImageW(instance, resource, IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                        GetSystemMetrics(SM_CYICON), 0)));
    smallIcon_ = UniqueIcon(static_cast<HICON>(LoadImageW(instance, resource, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                          GetSystemMetrics(SM_CYSMICON), 0)));
    // The window only borrows the icon, so the handle must stay owned here while the window uses
    // it.
    if (bigIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    if (smallIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

bool LiveWindow::buildControls() {
    defaultFont_ = createDefaultFont();
    controls_.assign(definition_.controlCount, nullptr);
    for (std::size_t row = 0; row < definition_.controlCount; ++row) {
        const ControlDefinition& control = definition_.controls[row];
        HWND parent = hwnd_;
        if (control.parent != nullptr) {
            const ControlDefinition* holder = findControl(definition_, control.parent);
            if (holder == nullptr || holder >= &control) return false;  // a holder comes before its children
            // The holder's distance from the start of the table is its row. In MainWindow the
            // group box 分组框1 is row 3, so its children in rows 4 to 6 take controls_[3] as parent.
            parent = controls_[static_cast<std::size_t>(holder - definition_.controls)];
        }
        HFONT font = defaultFont_.get();
        if (control.font != nullptr) {
            ownFonts_.push_back(createFont(*control.font));
            // When the control's own font cannot be made, it keeps the default font.
            if (ownFonts_.back()) font = ownFonts_.back().get();
        }
        HWND hwnd = createControl(control, parent, controlIdentifier(definition_, control), font);
        if (hwnd == nullptr) return false;
        // Each parent's children are stacked in table order, the first row on top.
        HWND above = HWND_TOP;
        // Finds the nearest earlier sibling, beneath which the new control is placed. In
        // MainWindow row 5 goes under row 4, while row 4 has no earlier sibling and goes to the
        // top. The test comes before the decrement, so the unsigned index ends at 0 without
        // wrapping.
        for (std::size_t earlier = row; earlier-- > 0;) {
            if (GetParent(controls_[earlier]) == parent) {
                above = controls_[earlier];
                break;
            }
        }
        SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        controls_[row] = hwnd;
    }
    return true;
}

HWND LiveWindow::control(const char* name) const {
    const ControlDefinition* control = findControl(definition_, name);
    return control == nullptr ? nullptr : controls_[static_cast<std::size_t>(control - definition_.controls)];
}

void LiveWindow::onCommand(WPARAM wParam, LPARAM lParam) {
    const auto source = reinterpret_cast<HWND>(lParam);
    if (source == nullptr || HIWORD(wParam) != BN_CLICKED) return;
    const ControlDefinition* control = controlOfIdentifier(definition_, LOWORD(wParam));
    // A matching identifier is not enough: the sender must be the very HWND created for that row.
    if (control == nullptr || controls_[static_cast<std::size_t>(control - definition_.controls)] != source) return;
    if (!IsWindowVisible(source) || !IsWindowEnabled(source)) return;
    // A radio button also reports a click when it merely takes the focus unselected; its
    // binding runs for the clicks that select it.
    if (control->kind == ControlKind::RadioButton && SendMessageW(source, BM_GETCHECK, 0, 0) != BST_CHECKED) return;
    // This stays the last step, because a handler that destroys this window also releases this
    // object.
    if (Handler handler = findHandler(control->clickHandler)) handler();
}

LRESULT LiveWindow::onControlColour(HDC dc, HWND controlWindow) {
    const ControlDefinition* control = controlOfIdentifier(definition_, GetDlgCtrlID(controlWindow));
    SetTextColor(dc, colourRef(control != nullptr ? control->textColour : kBlack));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // The control paints its background with the returned brush. It belongs to the system and must
    // not be deleted.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void LiveWindow::enableOwners() {
    for (HWND window : enableOnClose_) EnableWindow(window, TRUE);
    // Closing reaches this method twice, from WM_CLOSE and from WM_DESTROY; the emptied list makes
    // the second call do nothing.
    enableOnClose_.clear();
}

LRESULT LiveWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // Escape closes a window that others wait for; the main window ignores it.
            if (LOWORD(wParam) == IDCANCEL && lParam == 0 && modal_) {
                PostMessageW(hwnd_, WM_CLOSE, 0, 0);
                return 0;
            }
            onCommand(wParam, lParam);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_ACTIVATE:
            // Like a dialog, the window gives the keyboard focus back to the control that had
            // it when another window (a message box, a modal window) took over.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                // IsChild also accepts deeper descendants, such as a button inside a group box.
                if (focus != nullptr && IsChild(hwnd_, focus)) focusToRestore_ = focus;
            } else if (focusToRestore_ != nullptr && IsWindow(focusToRestore_) && IsWindowVisible(focusToRestore_) &&
                       IsWindowEnabled(focusToRestore_)) {
                SetFocus(focusToRestore_);
                // DefWindowProcW would set the focus to the window itself and undo the line above.
                return 0;
            }
            break;
        case WM_CLOSE:
            // The owners take input again before this window goes, so that activation returns
            // to them rather than to another program.
            enableOwners();
            break;
        case WM_DESTROY:
            enableOwners();
            // The registry still knows the first window here; windowDestroyed forgets it only at
            // WM_NCDESTROY.
            if (isFirstWindow(*this)) PostQuitMessage(0);
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK LiveWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* window = static_cast<LiveWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set before CreateWindowExW returns, since handle already uses hwnd_ for the messages
        // sent during creation.
        window->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<LiveWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Reached by messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, and by those
    // after the object is detached.
    if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        // Uses the local hwnd and keeps the result, as hwnd_ is already null and the object may be
        // released next.
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        windowDestroyed(*window);  // the object is gone after this
        return result;
    }
    return window->handle(message, wParam, lParam);
}
