// The subclass of STATIC windows: text labels are painted by the engine, opaque, in the text
// colour and font the program gave them, wrapping exactly as the system would. Pictures,
// frames and owner-drawn statics keep the system's drawing.
#include "skinengine/ControlColours.h"
#include "skinengine/ControlState.h"
#include "skinengine/Engine.h"
#include "skinengine/Gdi.h"
#include "skinengine/LabelFormat.h"
#include "skinengine/SkinProcedures.h"
#include "skinengine/WindowText.h"

namespace {

static_assert(label::kLeftNoWordWrap == SS_LEFTNOWORDWRAP && label::kSimple == SS_SIMPLE && label::kTypeMask == SS_TYPEMASK &&
                  label::kNoPrefix == SS_NOPREFIX && label::kCenterImage == SS_CENTERIMAGE &&
                  label::kEndEllipsis == SS_ENDELLIPSIS && label::kWordEllipsis == SS_WORDELLIPSIS &&
                  label::kEditControl == SS_EDITCONTROL,
              "static styles as in the Windows headers");
static_assert(label::kDrawWordBreak == DT_WORDBREAK && label::kDrawSingleLine == DT_SINGLELINE &&
                  label::kDrawExpandTabs == DT_EXPANDTABS && label::kDrawNoPrefix == DT_NOPREFIX &&
                  label::kDrawVerticalCenter == DT_VCENTER && label::kDrawEndEllipsis == DT_END_ELLIPSIS &&
                  label::kDrawWordEllipsis == DT_WORD_ELLIPSIS && label::kDrawPathEllipsis == DT_PATH_ELLIPSIS &&
                  label::kDrawEditControl == DT_EDITCONTROL && label::kDrawCenter == DT_CENTER &&
                  label::kDrawRight == DT_RIGHT,
              "DrawText flags as in the Windows headers");

void paintLabel(HWND window, HDC dc, const Skin& skin, uint32_t format, ControlState& state) {
    const OwnDrawingUnmute unmute(state);
    RECT client;
    GetClientRect(window, &client);
    const BufferedDc buffer(dc, client);
    const HDC target = buffer.get();
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const SelectGuard selectFont(target, font ? font : GetStockObject(SYSTEM_FONT));
    // The program chooses the label's colours by answering WM_CTLCOLORSTATIC; asking the same
    // question on the buffer keeps its choice of text colour.
    FillRect(target, &client, askParentColours(skin, window, target, WM_CTLCOLORSTATIC));
    const WindowText text(window);
    if (text.length() == 0) return;
    if (!IsWindowEnabled(window)) SetTextColor(target, skin.disabledText);
    const int oldMode = SetBkMode(target, TRANSPARENT);
    DrawTextW(target, text.get(), text.length(), &client, format);
    SetBkMode(target, oldMode);
}

LRESULT labelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void* data) {
    const Skin* skin = currentSkin();
    ControlState* state = static_cast<ControlState*>(data);
    uint32_t format = 0;
    if (!skin || !labelFormat(static_cast<uint32_t>(GetWindowLongPtrW(window, GWL_STYLE)), format)) {
        return passOn(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        const PaintDc dc(window);
        if (dc.get()) paintLabel(window, dc.get(), *skin, format, *state);
        return 0;
    }
    case WM_PRINTCLIENT:
        paintLabel(window, reinterpret_cast<HDC>(wParam), *skin, format, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The static's own procedure draws these straight away: that drawing is muted
        // (ControlState.h) and the skin's comes with the next WM_PAINT.
        LRESULT result = 0;
        {
            const OwnDrawingMute mute(*state);
            result = passOn(window, message, wParam, lParam);
        }
        InvalidateRect(window, nullptr, FALSE);
        return result;
    }
    default:
        break;
    }
    return passOn(window, message, wParam, lParam);
}

}  // namespace

const SkinKind kLabelSkin = {labelProcedure, sizeof(ControlState)};
