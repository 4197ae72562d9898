#pragma once
// Move-only owners for the handles the driver opens, and a guard for objects selected into a DC.
#include <windows.h>

#include <utility>

#include "platform/win32/Handles.h"

// The product's own move-only owner, with the driver's handle kinds.
template <typename Traits>
using Owner = UniqueHandle<Traits>;

struct KernelObjectTraits {
    using Handle = HANDLE;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { CloseHandle(h); }
};

struct GdiObjectTraits {
    using Handle = HGDIOBJ;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DeleteObject(h); }
};

struct MemoryDcTraits {
    using Handle = HDC;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { DeleteDC(h); }
};

using KernelObject = Owner<KernelObjectTraits>;
using FileObject = UniqueFile;  // CreateFileW fails with INVALID_HANDLE_VALUE, not null
using GdiObject = Owner<GdiObjectTraits>;
using MemoryDc = Owner<MemoryDcTraits>;

// The screen's DC, from GetDC(NULL); given back with ReleaseDC.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Selects an object into a DC for the guard's lifetime and restores the previous one.
class SelectionGuard {
public:
    SelectionGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectionGuard() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};
