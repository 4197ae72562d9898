// The subclass of child dialogs: they hold controls, so they get the skin's background and
// answer their controls' colour messages with it, like a skinned top-level window.
#include "skinengine/ControlColours.h"
#include "skinengine/Engine.h"
#include "skinengine/SkinProcedures.h"

namespace {

LRESULT containerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    const Skin* skin = currentSkin();
    if (!skin) return passOn(window, message, wParam, lParam);
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush());
        return 1;
    }
    if (isSkinnedColourMessage(message)) {
        return skinColourAnswer(*skin, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                     passOn(window, message, wParam, lParam));
    }
    return passOn(window, message, wParam, lParam);
}

}  // namespace

const SkinKind kContainerSkin = {containerProcedure, 0};
