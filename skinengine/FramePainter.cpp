/*
 * Measures a window's frame as it stands and draws the skin over it. currentFrameLayout turns the
 * window's rectangles and styles into a FrameShape for layoutFrame, and paintFrame draws the parts
 * of the resulting layout from back to front: fill, caption gradient, lines, icon, text, buttons.
 * Drawing goes to a buffer whose destructor copies it to the window. Nothing is kept between
 * calls, so a resize or a style change shows at the next paint.
 */
#include "skinengine/FramePainter.h"

#include "skinengine/Gdi.h"
#include "skinengine/Painter.h"
#include "skinengine/WindowText.h"

namespace {

RECT toRect(const LayoutRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// Asks the window first and its class second, small icon before big, and returns null if none has
// one. SendMessageW runs the window's own procedure, so this can re-enter program code in the
// middle of a paint. The handle stays the property of the window or class and must not be
// destroyed here.
HICON windowIcon(HWND window) {
    DWORD_PTR icon = static_cast<DWORD_PTR>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = static_cast<DWORD_PTR>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = static_cast<DWORD_PTR>(GetClassLongPtrW(window, GCLP_HICONSM));
    if (!icon) icon = static_cast<DWORD_PTR>(GetClassLongPtrW(window, GCLP_HICON));
    return reinterpret_cast<HICON>(icon);
}

bool showsIcon(HWND window) {
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // Dialog frames and tool windows show no icon, as in the system's own drawing.
    if (exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW)) return false;
    // The style is tested first, so a window without a system menu is not sent the icon queries.
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_SYSMENU) && windowIcon(window);
}

// The caption font of the system, bold, as the caption is the window's name.
Font captionFont() {
    // cbSize must be set before the call, which rejects a structure of unknown size. On failure
    // the empty Font tells the caller to keep the font already in the DC.
    NONCLIENTMETRICSW metrics;
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return Font();
    metrics.lfCaptionFont.lfWeight = FW_BOLD;
    return Font(CreateFontIndirectW(&metrics.lfCaptionFont));
}

void paintCaptionButton(HDC dc, const RECT& area, FramePart part, const Skin& skin, const FrameLook& look) {
    // Pressed wins over hot when both name this button.
    const int state = look.pressed == part ? kFacePressed : (look.hot == part ? kFaceHot : kFaceNormal);
    const SkinFace& face = part == FramePart::Close ? skin.closeButton[state] : skin.captionButton[state];
    paintFace(dc, area, face, 3);

    // The glyph: a cross for close, a bar for minimise, scaled to the button.
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // The glyph fills a square centred in the button. For a 25 by 20 button the inset is 6, so it
    // runs from 8 to 15 across and from 6 to 13 down; a pressed button moves it one pixel right
    // and down. The extra 1 is taken off because the area's right and bottom edges are exclusive.
    const int inset = (height < width ? height : width) * 3 / 10;
    const int offset = state == kFacePressed ? 1 : 0;
    const int left = area.left + (width - height) / 2 + inset + offset;
    const int right = area.left + (width + height) / 2 - inset - 1 + offset;
    const int top = area.top + inset + offset;
    const int bottom = area.bottom - inset - 1 + offset;
    if (part == FramePart::Close) {
        drawStroke(dc, POINT{left, top}, POINT{right, bottom}, face.text, 2);
        drawStroke(dc, POINT{left, bottom}, POINT{right, top}, face.text, 2);
    } else {
        drawStroke(dc, POINT{left, bottom}, POINT{right, bottom}, face.text, 2);
    }
}

void paintCaptionText(HDC dc, HWND window, const RECT& area, SkinColour colour) {
    const WindowText text(window);
    if (text.length() == 0) return;
    const Font font = captionFont();
    // Declared after font, so the old font is selected back before this one is deleted. A null
    // object makes the guard do nothing.
    const SelectGuard selectFont(dc, font ? font.get() : nullptr);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    RECT box = area;
    // DT_NOPREFIX shows an ampersand in the title as it is, instead of underlining the next
    // letter.
    DrawTextW(dc, text.get(), text.length(), &box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

}  // namespace

POINT screenToWindow(HWND window, POINT screen) {
    RECT frame;
    GetWindowRect(window, &frame);
    return POINT{screen.x - frame.left, screen.y - frame.top};
}

FrameLayout currentFrameLayout(HWND window, const Skin& skin) {
    FrameShape shape = {};
    RECT frame;
    RECT client;
    // Menus and scroll bars live in the frame too; such a window keeps the system's frame.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    // The rectangle calls come last and their results are tested, so frame and client are filled
    // in whenever the code below runs.
    if (IsIconic(window) || GetMenu(window) || (style & (WS_HSCROLL | WS_VSCROLL)) || !GetWindowRect(window, &frame) ||
        !GetClientRect(window, &client)) {
        return FrameLayout{};
    }
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    shape.width = frame.right - frame.left;
    shape.height = frame.bottom - frame.top;
    // GetClientRect starts at 0,0, so its right and bottom are sizes and the position must come
    // from ClientToScreen. A window at 100,50 whose client origin is at 104,80 on screen gets
    // client.left 4 and client.top 30.
    shape.client = {origin.x - frame.left, origin.y - frame.top, origin.x - frame.left + client.right,
                    origin.y - frame.top + client.bottom};
    shape.hasClose = (style & WS_SYSMENU) != 0;
    shape.hasMinimise = (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX);
    shape.hasIcon = showsIcon(window);
    shape.buttonLimit = skin.captionHeight;
    return layoutFrame(shape);
}

bool paintFrame(HWND window, const Skin& skin, const FrameLook& look) {
    const FrameLayout layout = currentFrameLayout(window, skin);
    if (!layout.usable) return false;
    RECT frame;
    GetWindowRect(window, &frame);
    const RECT whole = {0, 0, frame.right - frame.left, frame.bottom - frame.top};

    const WindowDc target = WindowDc::whole(window);
    if (!target.get()) return false;
    // Only the frame is copied to the screen; the client area keeps what the window painted.
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const int clientLeft = origin.x - frame.left;
    const int clientTop = origin.y - frame.top;
    // This clip must be in place before the buffer is copied back at the end of the function. It
    // also shields the client area when BufferedDc has no memory and draws on the target directly.
    ExcludeClipRect(target.get(), clientLeft, clientTop, clientLeft + client.right, clientTop + client.bottom);

    // Declared after target, so it is destroyed first and copies its pixels while the window DC is
    // still held.
    const BufferedDc buffer(target.get(), whole);
    const HDC dc = buffer.get();
    // The thread's buffer may still hold an earlier paint, so the whole area is filled before
    // anything else is drawn.
    fillSolid(dc, whole, skin.frameInner);
    fillGradient(dc, toRect(layout.caption), look.active ? skin.captionActive : skin.captionInactive);
    // The outer line, and a line of the same colour where the frame meets the client area.
    drawRoundFrame(dc, whole, skin.frameOuter, 0);
    // One pixel larger than the client area on each side, which puts the line just outside the
    // excluded rectangle, where it stays visible.
    const RECT clientEdge = {clientLeft - 1, clientTop - 1, clientLeft + client.right + 1, clientTop + client.bottom + 1};
    drawRoundFrame(dc, clientEdge, skin.frameOuter, 0);

    if (!layout.icon.empty()) {
        DrawIconEx(dc, layout.icon.left, layout.icon.top, windowIcon(window), layout.icon.right - layout.icon.left,
                   layout.icon.bottom - layout.icon.top, 0, nullptr, DI_NORMAL);
    }
    paintCaptionText(dc, window, toRect(layout.text), look.active ? skin.captionTextActive : skin.captionTextInactive);
    if (!layout.minimise.empty()) paintCaptionButton(dc, toRect(layout.minimise), FramePart::Minimise, skin, look);
    if (!layout.close.empty()) paintCaptionButton(dc, toRect(layout.close), FramePart::Close, skin, look);
    return true;
}
