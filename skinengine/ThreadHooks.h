#pragma once
// One WH_CBT hook per thread that attached a skin: it sees every window the thread creates
// later, message boxes and dialogs included, and hands each to the window skinning.
#include <windows.h>

class ThreadHooks {
public:
    ThreadHooks() = default;
    ~ThreadHooks();
    ThreadHooks(const ThreadHooks&) = delete;
    ThreadHooks& operator=(const ThreadHooks&) = delete;

    // Hooks the calling thread unless it is hooked already. False when no hook could be set.
    bool hookCurrentThread(HINSTANCE module);

private:
    static constexpr int kMaxThreads = 16;
    struct Entry {
        DWORD threadId;
        HHOOK hook;
    };
    Entry entries_[kMaxThreads] = {};
};
