#include "skinengine/WindowSubclass.h"

#include "skinengine/SectionLock.h"

namespace {

// One skinned window. Its state block follows the entry in the same allocation.
struct alignas(8) Entry {
    HWND window;
    WNDPROC previous;
    const SkinKind* kind;
    Entry* next;       // in the window's bucket
    int running;       // calls of the skin procedure under way for the window
    bool destroyed;    // the window is gone; the entry is freed when the last call returns
};

void* stateOf(Entry* entry) { return reinterpret_cast<char*>(entry) + sizeof(Entry); }

// Chained buckets: a thread has a few dozen windows, so chains stay short. Plain globals,
// zero-filled at load; the lock guards the chains (entries are made and freed only on their
// window's own thread, so an entry found there stays valid while its window lives).
constexpr UINT_PTR kBucketCount = 256;
Entry* gBuckets[kBucketCount];
CRITICAL_SECTION gTableLock;

Entry*& bucketOf(HWND window) {
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(window);
    return gBuckets[(value ^ (value >> 8) ^ (value >> 16)) % kBucketCount];
}

Entry* find(HWND window) {
    const SectionLock lock(gTableLock);
    for (Entry* entry = bucketOf(window); entry; entry = entry->next) {
        if (entry->window == window) return entry;
    }
    return nullptr;
}

void link(Entry* entry) {
    const SectionLock lock(gTableLock);
    Entry*& bucket = bucketOf(entry->window);
    entry->next = bucket;
    bucket = entry;
}

void unlink(Entry* entry) {
    const SectionLock lock(gTableLock);
    for (Entry** place = &bucketOf(entry->window); *place; place = &(*place)->next) {
        if (*place == entry) {
            *place = entry->next;
            return;
        }
    }
}

void freeEntry(Entry* entry) { HeapFree(GetProcessHeap(), 0, entry); }

// The window is being destroyed: its own procedure gets the message last, the window gets
// its procedure back where nobody subclassed it after the engine, and the entry goes.
LRESULT endSubclass(HWND window, Entry* entry, WPARAM wParam, LPARAM lParam);

LRESULT CALLBACK dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Entry* entry = find(window);
    if (!entry) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) return endSubclass(window, entry, wParam, lParam);
    // A message may destroy the window before its procedure returns (a click whose handler
    // closes the window): the entry outlives every call under way.
    ++entry->running;
    const LRESULT result = entry->kind->procedure(window, message, wParam, lParam, stateOf(entry));
    if (--entry->running == 0 && entry->destroyed) freeEntry(entry);
    return result;
}

LRESULT endSubclass(HWND window, Entry* entry, WPARAM wParam, LPARAM lParam) {
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(dispatch)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry->previous));
    }
    const LRESULT result = CallWindowProcW(entry->previous, window, WM_NCDESTROY, wParam, lParam);
    // Unlinked at once, so a new window that gets the same handle is not taken for this one.
    unlink(entry);
    if (entry->running == 0) {
        freeEntry(entry);
    } else {
        entry->destroyed = true;
    }
    return result;
}

}  // namespace

void* subclassWindow(HWND window, const SkinKind& kind) {
    if (!window || find(window)) return nullptr;
    Entry* entry = static_cast<Entry*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Entry) + kind.stateSize));
    if (!entry) return nullptr;
    entry->window = window;
    entry->kind = &kind;
    // Replacing the procedure sends the window no message, so the entry is complete before
    // the first message reaches the dispatcher.
    entry->previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dispatch)));
    if (!entry->previous) {
        freeEntry(entry);
        return nullptr;
    }
    link(entry);
    return stateOf(entry);
}

void* subclassStateOf(HWND window, const SkinKind& kind) {
    Entry* entry = window ? find(window) : nullptr;
    return entry && entry->kind == &kind ? stateOf(entry) : nullptr;
}

LRESULT passOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Entry* entry = find(window);
    if (!entry) return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(entry->previous, window, message, wParam, lParam);
}

void subclassTableProcessAttach() { InitializeCriticalSection(&gTableLock); }

void subclassTableProcessDetach() { DeleteCriticalSection(&gTableLock); }
