/*
 * Catches window creation on hooked threads with a WH_CBT hook and passes each new window to
 * skinNewWindow. The entries hold one hook per thread, a null hook marking a free slot.
 */
#include "skinengine/ThreadHooks.h"

#include "skinengine/WindowSkins.h"

namespace {

LRESULT CALLBACK cbtHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CBT_CREATEWNDW* creation = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        skinNewWindow(reinterpret_cast<HWND>(wParam), creation->lpcs);
    }
    // Thread hooks ignore the handle argument; the chain is called all the same.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

ThreadHooks::~ThreadHooks() {
    for (Entry& entry : entries_) {
        if (entry.hook) UnhookWindowsHookEx(entry.hook);
    }
}

bool ThreadHooks::hookCurrentThread(HINSTANCE module) {
    const DWORD thread = GetCurrentThreadId();
    Entry* free = nullptr;
    for (Entry& entry : entries_) {
        if (entry.hook && entry.threadId == thread) return true;
        // The first free slot is only noted, since this thread's own entry may come later.
        if (!entry.hook && !free) free = &entry;
    }
    if (!free) return false;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, cbtHook, module, thread);
    if (!hook) return false;
    // Filled only after success, so a failed hook leaves the slot free.
    free->threadId = thread;
    free->hook = hook;
    return true;
}
