/*
 * Paints push buttons, check boxes, radio buttons and group boxes in the skin's colours.
 * paintButton takes one reading of the window's style and state, chooses a painter by kind and
 * lets it draw on a buffer's DC with the control's font selected. Each painter first asks the
 * parent for its colours and fills the client area with the returned brush. That request also
 * leaves a text colour selected in the DC, which the check, radio and group painters must read
 * before they draw their text.
 */
#include "skinengine/ButtonPainter.h"

#include "skinengine/ControlColours.h"
#include "skinengine/Gdi.h"
#include "skinengine/Painter.h"
#include "skinengine/WindowText.h"

namespace {

constexpr int kTextGap = 4;      // between a check box's mark and its text
constexpr int kGroupIndent = 8;  // of a group box's caption

// What painting a button needs to know, read once.
struct ButtonFacts {
    LONG_PTR style;
    RECT client;
    bool enabled;
    bool pushed;
    bool focused;
    LRESULT check;
    UINT textFlags;  // prefix handling as the keyboard cues ask
};

ButtonFacts factsOf(HWND window) {
    ButtonFacts facts = {};
    facts.style = GetWindowLongPtrW(window, GWL_STYLE);
    GetClientRect(window, &facts.client);
    facts.enabled = IsWindowEnabled(window) != FALSE;
    const LRESULT state = SendMessageW(window, BM_GETSTATE, 0, 0);
    facts.pushed = (state & BST_PUSHED) != 0;
    // The low two bits hold the check state: 0 is BST_UNCHECKED, 1 BST_CHECKED and 2
    // BST_INDETERMINATE. BST_PUSHED is a separate bit, so a button can be checked and pushed at
    // once.
    facts.check = state & 3;
    const LRESULT cues = SendMessageW(window, WM_QUERYUISTATE, 0, 0);
    // A button that has the focus still counts as unfocused here while the window's UI state hides
    // focus cues, so the painters need no second test.
    facts.focused = GetFocus() == window && !(cues & UISF_HIDEFOCUS);
    facts.textFlags = (cues & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0;
    return facts;
}

// Draws text in box with flags, centred vertically when middle is set. Single-line text is
// drawn in one call (DT_VCENTER centres it); multi-line text is measured first, as DrawText
// centres only single lines. When used is given, it receives the rectangle the text took
// (which needs the measure in every case).
void drawText(HDC dc, const WindowText& text, RECT box, UINT flags, SkinColour colour, bool middle, RECT* used = nullptr) {
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    RECT measured = box;
    if (!singleLine || used) {
        DrawTextW(dc, text.get(), text.length(), &measured, flags | DT_CALCRECT);
        if (middle) {
            // With a box 40 high and text 26 high, shift is 7 and the text starts 7 below box.top.
            // Text taller than the box gives a negative shift and starts above it.
            const int shift = ((box.bottom - box.top) - (measured.bottom - measured.top)) / 2;
            OffsetRect(&measured, 0, box.top + shift - measured.top);
        }
    }
    if (singleLine) {
        DrawTextW(dc, text.get(), text.length(), &box, flags | (middle ? DT_VCENTER : 0));
    } else {
        // The full width of box is kept, not the measured width, so that DT_CENTER and DT_RIGHT
        // align the lines within the box.
        RECT lines = {box.left, measured.top, box.right, box.bottom};
        DrawTextW(dc, text.get(), text.length(), &lines, flags);
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (!used) return;
    // The horizontal extent of centred or right-aligned text follows the alignment.
    const int width = measured.right - measured.left;
    // Text 40 wide centred in a box from 0 to 100 gets left 30 and, below, right 70. The width
    // must be taken before left is moved.
    if (flags & DT_CENTER) measured.left = box.left + ((box.right - box.left) - width) / 2;
    if (flags & DT_RIGHT) measured.left = box.right - width;
    measured.right = measured.left + width;
    *used = measured;
}

// BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask as well as a value. With
// neither bit set the caller's default applies: centred for push buttons, left for check boxes and
// radio buttons.
UINT horizontalFlags(LONG_PTR style, UINT otherwise) {
    switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
    default: return otherwise;
    }
}

void paintPush(HWND window, HDC dc, const Skin& skin, const ButtonLook& look, const ButtonFacts& facts) {
    // The parent's background goes down first because a face with rounded corners does not cover
    // the corners of the client area.
    FillRect(dc, &facts.client, askParentColours(skin, window, dc, WM_CTLCOLORBTN));
    // A push-like check box or radio button stays down while it is checked; the indeterminate
    // state does not hold it down.
    const bool down = facts.pushed || ((facts.style & BS_PUSHLIKE) && facts.check == BST_CHECKED);
    // Disabled wins over pressed, and pressed over hot, so a disabled button under the mouse never
    // lights up.
    const int state = !facts.enabled ? kFaceDisabled : (down ? kFacePressed : (look.hot ? kFaceHot : kFaceNormal));
    const SkinFace& face = skin.button[state];
    paintFace(dc, facts.client, face, skin.buttonCornerRadius);
    const bool isDefault = (facts.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (isDefault && facts.enabled) {
        RECT inner = facts.client;
        InflateRect(&inner, -1, -1);
        // The inner frame lies one pixel further in, so its radius is one less: 3 becomes 2, while
        // 1 and 0 both give 0 and never a negative radius.
        drawRoundFrame(dc, inner, face.border, skin.buttonCornerRadius > 1 ? skin.buttonCornerRadius - 1 : 0);
    }

    RECT box = facts.client;
    InflateRect(&box, -3, -2);
    if (down) OffsetRect(&box, 1, 1);
    const UINT lines = (facts.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    const WindowText text(window);
    drawText(dc, text, box, horizontalFlags(facts.style, DT_CENTER) | lines | facts.textFlags, face.text, true);
    if (facts.focused) {
        RECT focus = facts.client;
        InflateRect(&focus, -3, -3);
        // drawText has put the earlier text colour back, so the face's colour is selected again
        // for the focus rectangle.
        SetTextColor(dc, face.text);
        DrawFocusRect(dc, &focus);
    }
}

void paintMark(HDC dc, const Skin& skin, const ButtonLook& look, const ButtonFacts& facts, bool radio, const RECT& mark) {
    const SkinColour fill = facts.enabled ? skin.markFill : skin.markFillDisabled;
    const SkinColour frame = facts.enabled && look.hot ? skin.button[kFaceHot].border : skin.markFrame;
    if (radio) {
        drawDisc(dc, mark, fill, frame);
        if (facts.check == BST_CHECKED) {
            RECT dot = mark;
            // Integer arithmetic: a mark 13 wide gives an inset of 3 and a dot 7 wide.
            const int inset = (mark.right - mark.left) * 3 / 10;
            InflateRect(&dot, -inset, -inset);
            const SkinColour colour = facts.enabled ? skin.radioMark : skin.disabledText;
            drawDisc(dc, dot, colour, colour);
        }
        return;
    }
    fillSolid(dc, mark, fill);
    drawRoundFrame(dc, mark, frame, 0);
    const SkinColour colour = facts.enabled ? skin.checkMark : skin.disabledText;
    if (facts.check == BST_CHECKED) {
        drawCheckMark(dc, mark, colour);
    } else if (facts.check == BST_INDETERMINATE) {
        RECT square = mark;
        InflateRect(&square, -3, -3);
        fillSolid(dc, square, colour);
    }
}

void paintCheck(HWND window, HDC dc, const Skin& skin, const ButtonLook& look, const ButtonFacts& facts, bool radio) {
    FillRect(dc, &facts.client, askParentColours(skin, window, dc, WM_CTLCOLORSTATIC));
    // This is the colour askParentColours left in dc, so a colour the program chose for this
    // control is kept. It has to be read after that call.
    const SkinColour ownText = GetTextColor(dc);
    const int height = facts.client.bottom - facts.client.top;
    // The mark shrinks to fit a low control: a skin size of 13 in a height of 10 gives 10. In a
    // height of 20 it stays 13 and starts 3 below the top.
    const int size = skin.markSize < height ? skin.markSize : height;
    const bool markRight = (facts.style & BS_LEFTTEXT) != 0;
    RECT mark;
    mark.left = markRight ? facts.client.right - size : facts.client.left;
    mark.top = facts.client.top + (height - size) / 2;
    mark.right = mark.left + size;
    mark.bottom = mark.top + size;
    paintMark(dc, skin, look, facts, radio, mark);

    RECT box = facts.client;
    if (markRight) {
        box.right = mark.left - kTextGap;
    } else {
        box.left = mark.right + kTextGap;
    }
    const UINT lines = (facts.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    const WindowText text(window);
    // Only a focused check box needs to know where its text went.
    RECT used = {};
    drawText(dc, text, box, horizontalFlags(facts.style, DT_LEFT) | lines | facts.textFlags,
             facts.enabled ? ownText : skin.disabledText, true, facts.focused ? &used : nullptr);
    if (facts.focused && text.length() > 0) {
        RECT focus = used;
        InflateRect(&focus, 1, 1);
        // Growing by a pixel, or a single line wider than its box, can take the rectangle past the
        // client area, so it is cut back to it.
        IntersectRect(&focus, &focus, &facts.client);
        SetTextColor(dc, ownText);
        DrawFocusRect(dc, &focus);
    }
}

void paintGroup(HWND window, HDC dc, const Skin& skin, const ButtonFacts& facts) {
    const HBRUSH background = askParentColours(skin, window, dc, WM_CTLCOLORSTATIC);
    const SkinColour ownText = GetTextColor(dc);
    FillRect(dc, &facts.client, background);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT frame = facts.client;
    // The frame's top edge runs through the middle of the caption line: a font 16 high puts it 8
    // down. The height is that of the font paintButton selected.
    frame.top += metrics.tmHeight / 2;
    drawRoundFrame(dc, frame, skin.groupFrame, 3);

    const WindowText text(window);
    if (text.length() == 0) return;
    RECT box = {facts.client.left + kGroupIndent, facts.client.top, facts.client.right - kGroupIndent,
                facts.client.top + metrics.tmHeight};
    RECT used = box;
    DrawTextW(dc, text.get(), text.length(), &used, DT_SINGLELINE | DT_LEFT | DT_CALCRECT | facts.textFlags);
    // The caption sits in a gap of the frame.
    RECT gap = {used.left - 2, box.top, used.right + 2 < box.right ? used.right + 2 : box.right, box.bottom};
    // This must follow the frame and precede the caption, as it wipes out the line between them.
    // In a client area 200 wide, a caption 40 wide spans 8 to 48 and the gap 6 to 50; a caption
    // too long for its box ends the gap at 192.
    FillRect(dc, &gap, background);
    drawText(dc, text, box, DT_SINGLELINE | DT_LEFT | DT_END_ELLIPSIS | facts.textFlags,
             facts.enabled ? ownText : skin.disabledText, false);
}

}  // namespace

// Picture buttons are ruled out before the type is looked at. Push-like check boxes and radio
// buttons become Push, which is why paintPush also looks at the check state.
ButtonKind buttonKindOf(LONG_PTR style) {
    if (style & (BS_BITMAP | BS_ICON)) return ButtonKind::Other;
    const bool pushLike = (style & BS_PUSHLIKE) != 0;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ButtonKind::Push;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return pushLike ? ButtonKind::Push : ButtonKind::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return pushLike ? ButtonKind::Push : ButtonKind::Radio;
    case BS_GROUPBOX: return ButtonKind::Group;
    default: return ButtonKind::Other;
    }
}

void paintButton(HWND window, HDC dc, const Skin& skin, const ButtonLook& look) {
    const ButtonFacts facts = factsOf(window);
    const ButtonKind kind = buttonKindOf(facts.style);
    if (kind == ButtonKind::Other) return;
    const BufferedDc buffer(dc, facts.client);
    const HDC target = buffer.get();
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // WM_GETFONT returns null for a control that uses the system font. The font must be in place
    // before a painter measures text, and being declared after buffer, this guard is destroyed
    // before it.
    const SelectGuard selectFont(target, font ? font : GetStockObject(SYSTEM_FONT));
    switch (kind) {
    case ButtonKind::Push: paintPush(window, target, skin, look, facts); break;
    case ButtonKind::Check: paintCheck(window, target, skin, look, facts, false); break;
    case ButtonKind::Radio: paintCheck(window, target, skin, look, facts, true); break;
    case ButtonKind::Group: paintGroup(window, target, skin, facts); break;
    case ButtonKind::Other: break;
    }
}
