#pragma once
// The program paints and handles input asynchronously, so every expectation is polled until it
// holds or a time-out passes, never checked once after a fixed sleep.
#include <windows.h>

inline constexpr DWORD kPollTimeoutMs = 5000;
inline constexpr DWORD kPollIntervalMs = 25;

template <typename Check>
bool pollUntil(Check&& check, DWORD timeoutMs = kPollTimeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (check()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollIntervalMs);
    }
}
