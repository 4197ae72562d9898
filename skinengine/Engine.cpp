#include "skinengine/Engine.h"

#include <utility>

#include "skinengine/Gdi.h"
#include "skinengine/ProcessLifetime.h"
#include "skinengine/SectionLock.h"
#include "skinengine/ThreadHooks.h"
#include "skinengine/WindowSubclass.h"
#include "skinengine/WindowSkins.h"

namespace {

struct EngineState {
    Skin skin = {};
    bool hasSkin = false;
    Brush background;
    ThreadHooks hooks;
};

// Plain globals: zero-filled at load, no constructor to run.
ProcessLifetime<EngineState> gState;
HINSTANCE gModule;
CRITICAL_SECTION gLock;

// Subclass procedures of this module stay installed in windows after the attach returns, so
// the module must never be unloaded under them.
void pinModule() {
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCWSTR>(&pinModule), &pinned);  // failure only means unpinned
}

BOOL CALLBACK skinChild(HWND window, LPARAM) {
    skinExistingWindow(window);
    return TRUE;
}

BOOL CALLBACK skinTopLevel(HWND window, LPARAM) {
    skinExistingWindow(window);
    EnumChildWindows(window, skinChild, 0);  // every descendant, not only the direct children
    // A hidden window (such as one skinned from its creation handler, before it is shown) is
    // painted whole when it is shown; only a visible one is redrawn in the skin now.
    if (IsWindowVisible(window)) {
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return TRUE;
}

}  // namespace

const Skin* currentSkin() {
    EngineState* state = gState.get();
    return state && state->hasSkin ? &state->skin : nullptr;
}

HBRUSH backgroundBrush() {
    EngineState* state = gState.get();
    return state ? state->background.get() : nullptr;
}

bool attachToThread(const Skin& skin) {
    {
        const SectionLock lock(gLock);
        EngineState& state = gState.getOrCreate();
        Brush background(CreateSolidBrush(skin.windowBackground));
        if (!background) return false;
        if (!state.hooks.hookCurrentThread(gModule)) return false;
        state.skin = skin;
        state.hasSkin = true;
        state.background = std::move(background);
    }
    pinModule();
    EnumThreadWindows(GetCurrentThreadId(), skinTopLevel, 0);
    return true;
}

void engineProcessAttach(HINSTANCE module) {
    gModule = module;
    InitializeCriticalSection(&gLock);
    subclassTableProcessAttach();
    paintBuffersProcessAttach();
}

void engineThreadDetach() { releaseThreadPaintBuffer(); }

void engineProcessDetach(bool unloading) {
    // At process exit the system reclaims everything, and other threads may have been cut off
    // while holding the lock; only an unloading library gives its objects back.
    if (!unloading) return;
    paintBuffersProcessDetach();
    gState.destroy();
    subclassTableProcessDetach();
    DeleteCriticalSection(&gLock);
}
