// A throwaway Win32 program that stands where our program will: it builds a window with one
// control of every kind the engine skins, attaches a skin from its created event, then drives
// itself with real mouse input and checks what reaches the screen and the window procedure.
// Usage: engine_probe <SkinH_EL.dll> <mode> <shots folder> [skin file]
//   mode default: SkinH_Attach; file: SkinH_Attach_Ex(skin file); refuse: SkinH_Attach_Ex on a
//   file that must be refused. Prints one line per check; exits with the number of failures.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "skinengine/DefaultSkin.h"
#include "skinengine/SkinReader.h"

namespace {

// The identifiers run from 101 to 115. They must stay below 200, because the window procedures
// count clicks in an array of 200 indexed by identifier.
enum : int {
    kPush = 101, kCheck, kRadioA, kRadioB, kGroup, kGroupCheck, kGroupLabel, kBlueLabel, kDisabled, kNoWrap,
    kMessage, kSecond, kSecondCheck, kSecondGone, kSecondNew
};

using AttachEx = int(WINAPI*)(const char*, const char*);
using Attach = int(WINAPI*)();

// The whole state of a run. The window procedures, the timer and the steps share it on one thread,
// so nothing is locked; as a global it starts zeroed, which the counters and window handles rely
// on.
struct Probe {
    HWND main;
    HWND second;
    // The colours the checks expect, not something the engine reads. It must follow whatever skin
    // is attached, so stepReattach replaces it after the second attach.
    Skin skin;
    bool skinned;       // the mode expects a skin
    // Notifications received per control identifier, from both windows. The steps compare with
    // exactly 1, so a click reported twice fails as well as one that is lost.
    int clicks[200];
    int failures;
    int step;
    // Ticks the current step has answered false. It is reset only when the step ends, not between
    // its phases, so the limits inside a step count from that step's start.
    int waited;
    bool inStep;
    // Stays 0 until MessageBoxW returns; as IDOK is 1, zero means the box is still open.
    int messageResult;
    wchar_t shots[MAX_PATH];
    HFONT font;
    // The push button's colour before the mouse reached it, stored by stepLook for stepHover to
    // compare with.
    COLORREF normalFace;
    AttachEx attachEx;
    Attach attach;
};
Probe g;

// Each line is flushed at once, so the report up to that point survives if the engine brings the
// process down.
void check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    std::fflush(stdout);
    if (!ok) ++g.failures;
}

// GetDlgItem searches direct children only, so a control that is not found in the main window is
// looked for inside the group box.
HWND item(int id) { return GetDlgItem(g.main, id) ? GetDlgItem(g.main, id) : GetDlgItem(GetDlgItem(g.main, kGroup), id); }

RECT screenRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

// Reads from the screen's DC, not the window's, so the answer is what is visible there, including
// anything that lies on top.
COLORREF pixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

// A COLORREF keeps red in its lowest byte, so index 0 is red, 1 green and 2 blue: for RGB(10, 20,
// 30), index 1 gives 20.
int channel(COLORREF c, int i) { return (c >> (8 * i)) & 0xFF; }

// Compares channel by channel. With the default slack, 200 matches 203 but not 204; a slack of 0
// demands the exact colour.
bool closeTo(COLORREF a, COLORREF b, int slack = 3) {
    for (int i = 0; i < 3; ++i)
        if (channel(a, i) - channel(b, i) > slack || channel(b, i) - channel(a, i) > slack) return false;
    return true;
}

// A colour on the way from one end of a gradient to the other.
bool between(COLORREF c, SkinGradient g2, int slack = 3) {
    for (int i = 0; i < 3; ++i) {
        // The gradient may run from dark to light or the reverse, and may differ by channel, so
        // each channel's ends are sorted on their own. With ends 128 and 32 and a slack of 3,
        // values from 29 to 131 pass.
        int low = channel(g2.top, i), high = channel(g2.bottom, i);
        if (low > high) { int t = low; low = high; high = t; }
        if (channel(c, i) < low - slack || channel(c, i) > high + slack) return false;
    }
    return true;
}

// Counts the pixels of a screen rectangle that match a colour.
int countColour(RECT r, COLORREF colour, int slack = 40) {
    // One DC serves the whole scan. A wide slack also counts pixels that are only partly blended
    // towards the colour, as at the edges of smoothed text.
    HDC screen = GetDC(nullptr);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (closeTo(GetPixel(screen, x, y), colour, slack)) ++n;
    ReleaseDC(nullptr, screen);
    return n;
}

// The pixels of a screen rectangle, row by row.
struct Grab {
    int width = 0, height = 0;
    // Room for 65536 pixels, for example 256 by 256; grab refuses a larger rectangle.
    DWORD pixels[64 * 1024];
};

bool grab(RECT r, Grab& out) {
    out.width = r.right - r.left;
    out.height = r.bottom - r.top;
    if (out.width <= 0 || out.height <= 0 || out.width * out.height > 64 * 1024) return false;
    BITMAPINFO info = {};
    // The negative height makes the rows run from top to bottom. At 32 bits a pixel the rows need
    // no padding, so the bits can be copied in one block.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), out.width, -out.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    const bool ok = BitBlt(memory, 0, 0, out.width, out.height, screen, r.left, r.top, SRCCOPY) != FALSE;
    if (ok) std::memcpy(out.pixels, bits, static_cast<size_t>(out.width) * out.height * 4);
    // The bitmap must be out of the DC before it is deleted, since GDI does not delete a bitmap
    // that is still selected.
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

// The sizes are compared first, so the byte comparison covers the same number of pixels in both.
bool sameGrab(const Grab& a, const Grab& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.width) * a.height * 4) == 0;
}

// Sends a move, a press and a release at one point, or the move alone when press is false.
// SendInput only queues them: the window reacts once the message loop runs again, so a step has to
// return and look at the result on a later tick.
void click(int x, int y, bool press = true) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3] = {};
    const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        in[i].type = INPUT_MOUSE;
        // Absolute mouse positions span 65536 units across the screen. The division rounds up so
        // that the way back lands on the same pixel: on a screen 1920 wide, x = 1 gives 35, and 35
        // * 1920 / 65536 is 1, whereas 34 would fall back to 0.
        in[i].mi.dx = (x * 65536 + w - 1) / w;
        in[i].mi.dy = (y * 65536 + h - 1) / h;
        in[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    SendInput(press ? 3 : 1, in, sizeof(INPUT));
}

// Aims 8 pixels inside the left edge at mid height, where a check box or radio button has its mark
// or text.
void clickControl(int id) {
    const RECT r = screenRect(item(id));
    click(r.left + 8, (r.top + r.bottom) / 2);
}

// A point of window's caption where the window answers hit-test code.
bool findHit(HWND window, LRESULT code, POINT& at) {
    // Asks the window itself instead of assuming a button layout, since the skin may place its
    // caption buttons as it likes. The scan covers the top 40 pixels and the rightmost 120 in
    // steps of 2, from the right edge leftwards; the point is left untouched when nothing answers.
    const RECT r = screenRect(window);
    for (int y = r.top; y < r.top + 40; y += 2)
        for (int x = r.right - 1; x > r.right - 120; x -= 2)
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == code) {
                at = POINT{x, y};
                return true;
            }
    return false;
}

// Copies the window's rectangle from the screen, frame included, and writes it as a BMP into the
// shots folder. An existing picture of that name is overwritten.
void saveShot(HWND window, const wchar_t* name) {
    const RECT r = screenRect(window);
    const int w = r.right - r.left, h = r.bottom - r.top;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    // Opaque: viewers read the fourth byte of a 32-bit BMP as alpha.
    for (int i = 0; i < w * h; ++i) static_cast<DWORD*>(bits)[i] |= 0xFF000000u;
    wchar_t path[MAX_PATH];
    wsprintfW(path, L"%s\\%s.bmp", g.shots, name);
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // There is no colour table, so the pixels start right after the two headers, at 14 + 40 = 54
    // bytes.
    BITMAPFILEHEADER head = {0x4D42, static_cast<DWORD>(sizeof head + sizeof info.bmiHeader + w * h * 4), 0, 0,
                             static_cast<DWORD>(sizeof head + sizeof info.bmiHeader)};
    DWORD written;
    WriteFile(file, &head, sizeof head, &written, nullptr);
    WriteFile(file, &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr);
    WriteFile(file, bits, w * h * 4, &written, nullptr);
    CloseHandle(file);
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// The program's toolkit forwards its group boxes' notifications and colour questions to the
// window, through a subclass of its own; the engine's must live beside it.
LRESULT CALLBACK toolkitGroup(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    // A control notifies its direct parent, which for the controls in the group box is the box.
    // Without this forwarding their clicks would never be counted in mainProc, and stepClicks
    // would fail for kGroupCheck.
    if (m == WM_COMMAND || m == WM_CTLCOLORSTATIC || m == WM_CTLCOLORBTN) return SendMessageW(GetParent(w), m, wp, lp);
    // A subclass has to be removed before its window is gone, with the same procedure and
    // identifier (1) that buildMain used to install it.
    if (m == WM_NCDESTROY) RemoveWindowSubclass(w, toolkitGroup, 1);
    return DefSubclassProc(w, m, wp, lp);
}

HWND make(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h, int id) {
    HWND c = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The font is set without a redraw, as the control will be painted later anyway. g.font must
    // therefore exist before any window is created.
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(g.font), FALSE);
    return c;
}

// The column at x = 362 must stay empty: stepLook and stepReattach read the background at (362,
// 40). The widest control, the group box, ends at 8 + 350 = 358.
void buildMain(HWND w) {
    make(w, L"BUTTON", L"保存设置", BS_PUSHBUTTON | WS_TABSTOP, 16, 12, 96, 26, kPush);
    make(w, L"BUTTON", L"金錢無限", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 48, 140, 18, kCheck);
    make(w, L"BUTTON", L"英文版", BS_AUTORADIOBUTTON | WS_TABSTOP, 16, 74, 110, 18, kRadioA);
    make(w, L"BUTTON", L"中文版", BS_AUTORADIOBUTTON | WS_TABSTOP, 140, 74, 110, 18, kRadioB);
    HWND group = make(w, L"BUTTON", L"普通修改", BS_GROUPBOX, 8, 100, 350, 104, kGroup);
    // The toolkit's subclass goes on before the engine is attached, so the engine meets a group
    // box that is already subclassed.
    SetWindowSubclass(group, toolkitGroup, 1, 0);
    make(group, L"BUTTON", L"時間定住", BS_AUTOCHECKBOX | WS_TABSTOP, 8, 22, 120, 18, kGroupCheck);
    make(group, L"STATIC", L"组内标签：默认颜色，自动换行的一段较长的文字，看看它是否在边界处换行。", SS_LEFT, 8, 46, 330,
         48, kGroupLabel);
    make(w, L"STATIC", L"蓝色标签：首先选择语言类型 再打开程序 如果要读档的话 请在软件上的读档按钮下按一下", SS_LEFT, 16,
         212, 340, 36, kBlueLabel);
    make(w, L"BUTTON", L"读档按一下", BS_PUSHBUTTON | WS_DISABLED, 16, 256, 96, 24, kDisabled);
    make(w, L"BUTTON", L"消息", BS_PUSHBUTTON | WS_TABSTOP, 124, 256, 96, 24, kMessage);
    make(w, L"BUTTON", L"第二窗口", BS_DEFPUSHBUTTON | WS_TABSTOP, 232, 256, 120, 24, kSecond);
    make(w, L"STATIC", L"不换行标签：这一行很长很长很长很长很长很长很长很长很长很长很长", SS_LEFTNOWORDWRAP, 16, 290, 200, 18,
         kNoWrap);
}

LRESULT CALLBACK secondProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CREATE) {
        // CreateWindowExW has not returned yet, so g.second is still null here and the children
        // are made from w. Nothing may be placed over client point (250, 100), where stepSecond
        // reads the background.
        make(w, L"BUTTON", L"第二窗口的选择框", BS_AUTOCHECKBOX, 16, 16, 180, 18, kSecondCheck);
        make(w, L"BUTTON", L"用后即毁", BS_PUSHBUTTON, 16, 48, 120, 26, kSecondGone);
        return 0;
    }
    if (m == WM_COMMAND) ++g.clicks[LOWORD(wp) % 200];
    if (m == WM_COMMAND && LOWORD(wp) == kSecondGone) {
        // A button destroyed by its own click, while the engine is still inside its messages;
        // the button made in its place must be skinned like any other.
        DestroyWindow(reinterpret_cast<HWND>(lp));
        make(w, L"BUTTON", L"新按钮", BS_PUSHBUTTON, 16, 48, 120, 26, kSecondNew);
    }
    // Clearing the handle is what ends the loop in runSecond, and it is also how stepSecond sees
    // that the window has closed.
    if (m == WM_DESTROY) g.second = nullptr;
    return DefWindowProcW(w, m, wp, lp);
}

// The second window is modal, as the program's SpecialFeaturesWindow is.
void runSecond() {
    RECT r = {0, 0, 260, 120};
    AdjustWindowRectEx(&r, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE, 0);
    g.second = CreateWindowExW(0, L"EngineProbeSecond", L"特殊功能", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 300, 140,
                               r.right - r.left, r.bottom - r.top, g.main, nullptr, GetModuleHandleW(nullptr), nullptr);
    EnableWindow(g.main, FALSE);
    ShowWindow(g.second, SW_SHOW);
    MSG msg;
    // The handle is tested before GetMessageW, so once the window is destroyed the loop ends
    // without waiting for another message.
    while (g.second && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The main window was disabled to make the second one modal; it has to be enabled again before
    // it can be activated and take the clicks of the later steps.
    EnableWindow(g.main, TRUE);
    SetActiveWindow(g.main);
}

// Looks for a visible window of the dialog class #32770 among this thread's windows, so boxes of
// other programs are never picked up. A class name too long for the buffer is cut off and simply
// does not match.
HWND findMessageBox() {
    struct Find {
        static BOOL CALLBACK each(HWND w, LPARAM lp) {
            wchar_t cls[16];
            if (GetClassNameW(w, cls, 16) && !lstrcmpW(cls, L"#32770") && IsWindowVisible(w)) {
                *reinterpret_cast<HWND*>(lp) = w;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        }
    };
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), Find::each, reinterpret_cast<LPARAM>(&found));
    return found;
}

// One step of the script; true when it is done (the next one runs on the next tick).
using Step = bool (*)();

POINT clientPoint(HWND w, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(w, &p);
    return p;
}

// Checks the first painted state: background, caption, button face and label colours. It samples
// single pixels for flat areas and counts matching pixels for text, whose exact position depends
// on the font.
bool stepLook() {
    const RECT r = screenRect(g.main);
    POINT bg = clientPoint(g.main, 362, 40);
    const COLORREF back = pixel(bg.x, bg.y);
    if (!g.skinned) {
        // With no skin attached the class brush shows through, so the colour must match exactly.
        check(closeTo(back, GetSysColor(COLOR_3DFACE), 0), "refused skin: the background keeps the system colour");
        return true;
    }
    // The caption's middle, between the title and the buttons.
    const COLORREF caption = pixel((r.left + r.right) / 2 + 40, r.top + 12);
    // Waits for the first paint for up to 30 ticks, about three seconds. After that the checks run
    // regardless, so a skin that never appears is reported as a failure and does not stall the
    // script.
    if (!closeTo(back, g.skin.windowBackground, 0) && g.waited < 30) return false;
    check(closeTo(back, g.skin.windowBackground, 0), "client background is the skin's");
    check(between(caption, g.skin.captionActive), "caption is the skin's active gradient");
    const RECT push = screenRect(item(kPush));
    // Five pixels from the left edge at mid height lies inside the border and clear of the centred
    // text.
    g.normalFace = pixel(push.left + 5, (push.top + push.bottom) / 2);
    check(between(g.normalFace, g.skin.button[kFaceNormal].fill), "push button shows the normal face");
    const RECT blue = screenRect(item(kBlueLabel));
    RECT lower = blue;
    // The label's 39 characters at 12 pixels need about 468 pixels, more than its width of 340.
    // Blue in the lower half therefore shows that the text was wrapped and not cut off.
    lower.top = (blue.top + blue.bottom) / 2;
    check(countColour(blue, RGB(0, 0, 255), 60) > 20, "blue label keeps its blue text");
    check(countColour(lower, RGB(0, 0, 255), 60) > 10, "blue label wraps onto its second line");
    check(closeTo(pixel(blue.right - 2, blue.bottom - 2), g.skin.windowBackground, 0), "label background is the skin's");
    const RECT inner = screenRect(item(kGroupLabel));
    check(countColour(inner, g.skin.text, 30) > 20, "default-coloured label uses the skin's text colour");
    // Told apart from black only where the skin's text is light.
    if (channel(g.skin.text, 0) + channel(g.skin.text, 1) + channel(g.skin.text, 2) > 300) {
        RECT checkText = screenRect(item(kCheck));
        // Leaves out the end with the mark, so that the count rests on the text.
        checkText.left += 20;
        check(countColour(checkText, g.skin.text, 70) > 8, "a black-answered check box uses the skin's text colour");
    }
    saveShot(g.main, L"main-initial");
    return true;
}

// Moves the pointer onto the push button without pressing, then polls until its face changes or 30
// ticks have passed.
bool stepHover() {
    static bool moved = false;
    if (!g.skinned) return true;
    const RECT push = screenRect(item(kPush));
    // A real mouse sends many moves; one lone move can be lost, so it is repeated a pixel apart.
    if (!moved || g.waited % 5 == 4) {
        click((push.left + push.right) / 2 + (g.waited / 5) % 2, (push.top + push.bottom) / 2, false);
        moved = true;
        return false;
    }
    const COLORREF now = pixel(push.left + 5, (push.top + push.bottom) / 2);
    // The normal and hot gradients may overlap, so being within the hot one is not enough: the
    // colour must also differ from the one stepLook stored.
    const bool hot = between(now, g.skin.button[kFaceHot].fill) && now != g.normalFace;
    if (!hot && g.waited < 30) return false;
    check(hot, "push button shows the hot face under the mouse");
    saveShot(g.main, L"main-hover");
    return true;
}

// Sends one click per tick, so each is handled before the next, and checks all results together at
// the end.
bool stepClicks() {
    static int phase = 0;
    switch (phase++) {
    case 0: clickControl(kCheck); return false;
    case 1: clickControl(kRadioB); return false;
    case 2: clickControl(kGroupCheck); return false;
    case 3: clickControl(kDisabled); return false;
    case 4: clickControl(kPush); return false;
    default: break;
    }
    // The last click goes out at tick 4, so waiting until tick 10 leaves about half a second for
    // notifications and painting.
    if (g.waited < 10) return false;
    // The count and the state are checked separately: one shows that the window was told, the
    // other that the control still does its own work under the skin.
    check(g.clicks[kCheck] == 1 && SendMessageW(item(kCheck), BM_GETCHECK, 0, 0) == BST_CHECKED,
          "check box click reaches the window and ticks it");
    check(g.clicks[kRadioB] == 1 && SendMessageW(item(kRadioB), BM_GETCHECK, 0, 0) == BST_CHECKED &&
              SendMessageW(item(kRadioA), BM_GETCHECK, 0, 0) == BST_UNCHECKED,
          "radio button click selects it");
    check(g.clicks[kGroupCheck] == 1 && SendMessageW(item(kGroupCheck), BM_GETCHECK, 0, 0) == BST_CHECKED,
          "check box inside the group box still reaches the window");
    check(g.clicks[kDisabled] == 0, "disabled button takes no click");
    check(g.clicks[kPush] == 1, "push button click reaches the window");
    if (g.skinned) {
        check(countColour(screenRect(item(kCheck)), g.skin.checkMark, 40) > 6, "ticked check box shows the check mark");
        // The middle of each mark: the dot of the selected one, the fill of the other.
        const RECT a = screenRect(item(kRadioA)), b = screenRect(item(kRadioB));
        // The mark sits at the control's left end, centred in its height, so half its size from
        // the left edge is its middle.
        const int half = g.skin.markSize / 2;
        check(closeTo(pixel(b.left + half, b.top + (b.bottom - b.top) / 2), g.skin.radioMark, 24) &&
                  closeTo(pixel(a.left + half, a.top + (a.bottom - a.top) / 2), g.skin.markFill, 24),
              "only the selected radio button shows the mark");
    }
    saveShot(g.main, L"main-clicked");
    return true;
}

// A control's own procedure draws a state change straight to the screen; under a skin nothing
// of that drawing may show. Right after the changes (before any paint could run) the controls
// look as they did; once the window has painted, they show their new state in the skin's look.
bool stepQuietStateChange() {
    static int phase = 0;
    // Each grab holds 256 KB, so the four take a full megabyte; as statics they stay off the
    // stack.
    static Grab before[3], after;
    if (!g.skinned) return true;
    HWND changed[3] = {item(kCheck), item(kPush), item(kGroupCheck)};
    if (phase == 0) {
        for (int i = 0; i < 3; ++i) grab(screenRect(changed[i]), before[i]);
        // These calls run straight through the window procedures without returning to the message
        // loop, so no WM_PAINT is dispatched before the second grab. Any difference was drawn by
        // the controls themselves.
        SendMessageW(changed[0], BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageW(changed[1], BM_SETSTATE, TRUE, 0);
        EnableWindow(changed[2], FALSE);
        SetFocus(changed[0]);
        // GDI batches drawing calls. Flushing the batch puts any stray drawing on the screen,
        // where the grab can see it.
        GdiFlush();
        const char* what[3] = {"unticking a check box draws nothing before the skin's paint",
                               "pressing a push button draws nothing before the skin's paint",
                               "disabling a check box in a group box draws nothing before the skin's paint"};
        for (int i = 0; i < 3; ++i) check(grab(screenRect(changed[i]), after) && sameGrab(before[i], after), what[i]);
        phase = 1;
        return false;
    }
    if (phase == 1) {
        // The mark counts as gone at 6 matching pixels or fewer, the counterpart of the more than
        // 6 that stepClicks asks for.
        if (countColour(screenRect(changed[0]), g.skin.checkMark, 40) > 6 && g.waited < 30) return false;
        check(countColour(screenRect(changed[0]), g.skin.checkMark, 40) <= 6, "the unticked check box is painted without its mark");
        const RECT push = screenRect(changed[1]);
        check(between(pixel(push.left + 5, (push.top + push.bottom) / 2), g.skin.button[kFacePressed].fill),
              "the pressed push button is painted with the pressed face");
        // Puts the three controls back as stepClicks left them; the step then ends one tick later,
        // when these changes have had a chance to be painted.
        SendMessageW(changed[0], BM_SETCHECK, BST_CHECKED, 0);
        SendMessageW(changed[1], BM_SETSTATE, FALSE, 0);
        EnableWindow(changed[2], TRUE);
        phase = 2;
        return false;
    }
    return true;
}

// MessageBoxW blocks mainProc, but its own message loop still dispatches the timer, so the phases
// after the click run while the box is open.
bool stepMessageBox() {
    static int phase = 0;
    if (phase == 0) {
        clickControl(kMessage);
        phase = 1;
        return false;
    }
    HWND box = findMessageBox();
    if (phase == 1) {
        if (!box && g.waited < 40) return false;
        check(box != nullptr, "message box opened");
        // Without a box there is nothing to press, so the step ends with that one failure.
        if (!box) return true;
        Sleep(300);
        if (g.skinned) {
            const RECT r = screenRect(box);
            POINT p = clientPoint(box, 4, 4);
            check(closeTo(pixel(p.x, p.y), g.skin.windowBackground, 0), "message box background is the skin's");
            check(between(pixel(r.right - 40, r.top + 10), g.skin.captionActive), "message box caption is the skin's");
        }
        saveShot(box, L"messagebox");
        const RECT ok = screenRect(GetDlgItem(box, IDOK));
        click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
        phase = 2;
        return false;
    }
    // The limit of 60 ticks counts from the start of the step, so the time spent waiting for the
    // box to open is part of it.
    if (g.messageResult == 0 && g.waited < 60) return false;
    check(g.messageResult == IDOK, "message box OK returns IDOK");
    return true;
}

// Takes the second window through its life in five phases: open it, tick its check box, click the
// button that destroys itself, press the close button found by hit-testing, and see the window
// gone.
bool stepSecond() {
    static int phase = 0;
    if (phase == 0) {
        clickControl(kSecond);
        phase = 1;
        return false;
    }
    if (phase == 1) {
        // The window must be visible as well as created, because its pixels are read next.
        if ((!g.second || !IsWindowVisible(g.second)) && g.waited < 40) return false;
        check(g.second != nullptr, "second window opened");
        if (!g.second) return true;
        Sleep(300);
        if (g.skinned) {
            POINT p = clientPoint(g.second, 250, 100);
            check(closeTo(pixel(p.x, p.y), g.skin.windowBackground, 0), "second window background is the skin's");
            const RECT r = screenRect(g.second);
            // Two points are tried, 60 and 120 pixels from the left, as one of them may fall on
            // the title's text.
            check(between(pixel(r.left + 60, r.top + 10), g.skin.captionActive) ||
                      between(pixel(r.left + 120, r.top + 10), g.skin.captionActive),
                  "second window caption is the skin's");
        }
        const RECT c = screenRect(GetDlgItem(g.second, kSecondCheck));
        click(c.left + 6, (c.top + c.bottom) / 2);
        phase = 2;
        return false;
    }
    if (phase == 2) {
        // Waits at least until tick 5, which leaves time for the mark to be painted and for an
        // unwanted second notification to arrive, and at most until tick 20.
        if ((g.clicks[kSecondCheck] == 0 || g.waited < 5) && g.waited < 20) return false;
        check(g.clicks[kSecondCheck] == 1 &&
                  SendMessageW(GetDlgItem(g.second, kSecondCheck), BM_GETCHECK, 0, 0) == BST_CHECKED,
              "check box of the second window works");
        if (g.skinned) {
            check(countColour(screenRect(GetDlgItem(g.second, kSecondCheck)), g.skin.checkMark, 40) > 6,
                  "second window's check box shows the check mark");
        }
        saveShot(g.second, L"second");
        const RECT gone = screenRect(GetDlgItem(g.second, kSecondGone));
        click((gone.left + gone.right) / 2, (gone.top + gone.bottom) / 2);
        phase = 3;
        return false;
    }
    if (phase == 3) {
        if (!GetDlgItem(g.second, kSecondNew) && g.waited < 20) return false;
        Sleep(300);
        // Three facts together: the click was counted once, the old identifier no longer exists,
        // and the new button does.
        check(g.clicks[kSecondGone] == 1 && !GetDlgItem(g.second, kSecondGone) && GetDlgItem(g.second, kSecondNew),
              "a button destroyed by its own click is gone and its successor made");
        if (g.skinned) {
            const RECT made = screenRect(GetDlgItem(g.second, kSecondNew));
            // The pointer is still where the click was, so the new button may be hot.
            const COLORREF face = pixel(made.left + 5, (made.top + made.bottom) / 2);
            check(between(face, g.skin.button[kFaceNormal].fill) || between(face, g.skin.button[kFaceHot].fill),
                  "the button made after it shows the skin's face");
        }
        POINT close;
        const bool found = findHit(g.second, HTCLOSE, close);
        check(found, "second window's close button is hit-tested");
        if (!found) {
            // With no close button to press, the window is destroyed directly; otherwise runSecond
            // would keep looping and the main window would stay disabled.
            DestroyWindow(g.second);
            return true;
        }
        click(close.x, close.y);
        phase = 4;
        return false;
    }
    if (g.second && g.waited < 40) return false;
    check(g.second == nullptr, "close button closes the second window");
    return true;
}

// Presses the minimise button, waits for the window to become iconic and restores it, because the
// later steps read its pixels.
bool stepMinimise() {
    static int phase = 0;
    if (phase == 0) {
        POINT at;
        const bool found = findHit(g.main, HTMINBUTTON, at);
        check(found, "minimise button is hit-tested");
        if (!found) return true;
        click(at.x, at.y);
        phase = 1;
        return false;
    }
    if (!IsIconic(g.main) && g.waited < 30) return false;
    check(IsIconic(g.main) != FALSE, "minimise button minimises the window");
    ShowWindow(g.main, SW_RESTORE);
    return true;
}

bool stepClose() {
    static int phase = 0;
    if (phase == 0) {
        // Leaves half a second for the window to settle before the final picture is taken.
        if (g.waited < 5) return false;
        saveShot(g.main, L"main-final");
        POINT at;
        const bool found = findHit(g.main, HTCLOSE, at);
        check(found, "close button is hit-tested");
        if (!found) {
            DestroyWindow(g.main);
            return true;
        }
        // Hot first, for the record.
        click(at.x, at.y, false);
        phase = 1;
        return false;
    }
    if (phase == 1) {
        if (g.waited < 3) return false;
        saveShot(g.main, L"main-close-hot");
        POINT at = {0, 0};
        // The point is local and does not last from one tick to the next, so the button is looked
        // up again.
        findHit(g.main, HTCLOSE, at);
        click(at.x, at.y);
        phase = 2;
        return false;
    }
    return false;  // the window closes; the loop ends
}

// A second attach replaces the skin on the windows that are already skinned; a refused file
// after it changes nothing.
bool stepReattach() {
    static int phase = 0;
    if (!g.skinned || !g.attach) return true;
    POINT bg = clientPoint(g.main, 362, 40);
    if (phase == 0) {
        if (g.waited < 5) return false;
        // Keeps a copy of the old colours, because the expected skin is overwritten two lines
        // down.
        const Skin before = g.skin;
        check(g.attach() != 0, "a second attach is accepted");
        g.skin = kDefaultSkin;
        // In default mode both skins are the same, so a replacement could not be seen and the step
        // ends here. Only a skin file with another background goes on to the comparison.
        if (before.windowBackground == kDefaultSkin.windowBackground) return true;  // nothing to tell apart
        phase = 1;
        return false;
    }
    if (phase == 1) {
        if (!closeTo(pixel(bg.x, bg.y), g.skin.windowBackground, 0) && g.waited < 30) return false;
        check(closeTo(pixel(bg.x, bg.y), g.skin.windowBackground, 0), "the second skin replaces the first");
        check(g.attachEx("C:\\no such folder\\missing.she", "") == 0, "a missing file is refused");
        phase = 2;
        return false;
    }
    if (g.waited < 5) return false;
    check(closeTo(pixel(bg.x, bg.y), g.skin.windowBackground, 0), "a refused file leaves the skin in place");
    return true;
}

// The order matters: stepHover needs the colour stored by stepLook, stepQuietStateChange needs the
// box that stepClicks ticked, and stepClose destroys the window. main expects stepClose at index
// 8, so adding or removing a step before it means changing that number too.
const Step kScript[] = {stepLook, stepHover, stepClicks, stepQuietStateChange, stepMessageBox, stepSecond, stepMinimise, stepReattach,
                        stepClose};

// Runs the current step once per timer tick. True moves on to the next step; false runs the same
// one again a tick later.
void tick() {
    // A step that pumps messages could let the timer in again; the flag keeps a step from running
    // inside itself.
    if (g.inStep) return;
    g.inStep = true;
    const int count = sizeof kScript / sizeof kScript[0];
    if (g.step < count) {
        if (kScript[g.step]()) {
            ++g.step;
            g.waited = 0;
        } else {
            ++g.waited;
            // Gives a step up after 201 unfinished ticks of 100 ms, about twenty seconds, and
            // counts that as a failure.
            if (g.waited > 200) {
                check(false, "step timed out");
                ++g.step;
                g.waited = 0;
            }
        }
    }
    g.inStep = false;
}

// Arguments for WM_CREATE, which runs inside CreateWindowExW; main must set all three before it
// creates the window.
const char* gSkinFile;
const wchar_t* gDll;
const char* gMode;

LRESULT CALLBACK mainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_CREATE: {
        // CreateWindowExW has not returned yet, so the handle is stored here first: item looks up
        // every control through g.main.
        g.main = w;
        buildMain(w);
        // As our program does: attach from the created event, before the window is shown.
        HMODULE engine = LoadLibraryW(gDll);
        check(engine != nullptr, "engine library loads");
        if (!engine) return 0;
        const auto attachEx = reinterpret_cast<AttachEx>(reinterpret_cast<void*>(GetProcAddress(engine, "SkinH_Attach_Ex")));
        const auto attach = reinterpret_cast<Attach>(reinterpret_cast<void*>(GetProcAddress(engine, "SkinH_Attach")));
        g.attachEx = attachEx;
        g.attach = attach;
        int result = 0;
        if (!std::strcmp(gMode, "default")) result = attach();
        else result = attachEx(gSkinFile, "");
        // A return value of 0 means refused. In refuse mode that is the expected result, so the
        // condition is turned round.
        check(g.skinned ? result != 0 : result == 0, g.skinned ? "attach accepts the skin" : "attach refuses the file");
        // The timer drives the whole script, but its first tick comes only when a message loop
        // runs, after creation has finished.
        SetTimer(w, 1, 100, nullptr);
        return 0;
    }
    case WM_TIMER:
        tick();
        return 0;
    case WM_COMMAND:
        ++g.clicks[LOWORD(wp) % 200];
        // Blocks until the box is closed, so the result appears only then; stepMessageBox watches
        // for it from the timer.
        if (LOWORD(wp) == kMessage) g.messageResult = MessageBoxW(w, L"设置已保存。", L"提示", MB_OK);
        // Posted, not called directly, so that the button's click is completely handled before
        // runSecond starts its own loop.
        if (LOWORD(wp) == kSecond) PostMessageW(w, WM_APP, 0, 0);
        return 0;
    case WM_APP:
        runSecond();
        return 0;
    case WM_CTLCOLORSTATIC:
        // As the program's toolkit answers: the control's own colour (blue for the blue label,
        // black for the others) on the 3-D face brush. The group's label is left to the system.
        if (reinterpret_cast<HWND>(lp) == item(kGroupLabel)) break;
        // stepLook relies on both answers: the blue must survive, while the black and the face
        // colour must give way to the skin's.
        SetTextColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp) == item(kBlueLabel) ? RGB(0, 0, 255) : RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    case WM_DESTROY:
        // Ends the message loop in main, which then prints the totals.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::printf("usage: engine_probe <dll> <default|file|refuse> <shots> [skin]\n");
        return 100;
    }
    static wchar_t dll[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, argv[1], -1, dll, MAX_PATH);
    MultiByteToWideChar(CP_ACP, 0, argv[3], -1, g.shots, MAX_PATH);
    gDll = dll;
    gMode = argv[2];
    gSkinFile = argc > 4 ? argv[4] : "";
    // Every mode except refuse expects the engine to accept a skin.
    g.skinned = std::strcmp(gMode, "refuse") != 0;
    // The built-in colours are the expectation unless file mode replaces them below.
    g.skin = kDefaultSkin;
    if (!std::strcmp(gMode, "file")) {
        // The probe reads the same file to know the colours to look for.
        static unsigned char bytes[SKIN_FILE_MAX_SIZE];
        FILE* f = std::fopen(gSkinFile, "rb");
        // A file that cannot be opened gives a length of 0, and the check below then reports on
        // whatever readSkin makes of no bytes.
        const size_t n = f ? std::fread(bytes, 1, sizeof bytes, f) : 0;
        if (f) std::fclose(f);
        check(readSkin(bytes, static_cast<uint32_t>(n), g.skin), "probe reads the skin file");
    }
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    g.font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");

    WNDCLASSW wc = {};
    wc.lpfnWndProc = mainProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour index plus one in place of a brush. This is the background
    // stepLook expects to see when the skin is refused.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.lpszClassName = L"EngineProbe";
    RegisterClassW(&wc);
    // The same structure is reused, so the second class shares the cursor and background brush and
    // differs in its procedure, name and icon.
    wc.lpfnWndProc = secondProc;
    wc.lpszClassName = L"EngineProbeSecond";
    wc.hIcon = nullptr;
    RegisterClassW(&wc);

    RECT r = {0, 0, 368, 320};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // Adds the frame to the wanted client size, so the controls get the full 368 by 320 they are
    // laid out for.
    AdjustWindowRectEx(&r, style, FALSE, 0);
    HWND w = CreateWindowExW(0, L"EngineProbe", L"引擎探针", style, 40, 40, r.right - r.left, r.bottom - r.top, nullptr,
                             nullptr, wc.hInstance, nullptr);
    RECT client;
    GetClientRect(w, &client);
    // The engine was attached during creation, so a different size here would mean that it had
    // changed the frame's measurements.
    check(client.right == 368 && client.bottom == 320, "client area stays as laid out");
    ShowWindow(w, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // stepClose has index 8 and normally never answers true, because the window closes during it.
    // A lower number means the window went away before the script reached it.
    check(g.step >= 8, "script ran to the close button");
    std::printf("%d failure(s)\n", g.failures);
    return g.failures;
}
