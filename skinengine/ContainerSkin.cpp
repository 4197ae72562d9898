// The subclass of child dialogs: they hold controls, so they get the skin's background and
// answer their controls' colour messages with it, like a skinned top-level window.
#include "skinengine/ControlColours.h"
#include "skinengine/Engine.h"
#include "skinengine/SkinProcedures.h"
#include "skinengine/SubclassState.h"

LRESULT CALLBACK containerSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, containerSubclass, kSkinSubclassId);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    const Skin* skin = currentSkin();
    if (!skin) return DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush());
        return 1;
    }
    if (isSkinnedColourMessage(message)) {
        return skinColourAnswer(*skin, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                     DefSubclassProc(window, message, wParam, lParam));
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
