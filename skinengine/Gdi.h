#pragma once
// Owners for the GDI objects and device contexts the painters use. Every owner is move-only
// (copying would delete a handle twice) and gives its handle back in its destructor.
#include <windows.h>

template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) : handle_(other.handle_) { other.handle_ = nullptr; }
    GdiObject& operator=(GdiObject&& other) {
        if (this != &other) {
            reset();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }
    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset() {
        if (handle_) DeleteObject(handle_);
        handle_ = nullptr;
    }

private:
    Handle handle_ = nullptr;
};

using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Region = GdiObject<HRGN>;

// Selects an object into a DC for the guard's lifetime, then puts the old one back.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    ~SelectGuard() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Saves every setting of a DC (colours, modes, clipping, selections) and restores them.
class DcStateGuard {
public:
    explicit DcStateGuard(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~DcStateGuard() {
        if (saved_) RestoreDC(dc_, saved_);
    }
    DcStateGuard(const DcStateGuard&) = delete;
    DcStateGuard& operator=(const DcStateGuard&) = delete;

private:
    HDC dc_;
    int saved_;
};

// A DC from GetDC or GetWindowDC, released to its window.
class WindowDc {
public:
    static WindowDc client(HWND window) { return WindowDc(window, GetDC(window)); }
    static WindowDc whole(HWND window) { return WindowDc(window, GetWindowDC(window)); }
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    WindowDc(WindowDc&& other) : window_(other.window_), dc_(other.dc_) { other.dc_ = nullptr; }
    WindowDc& operator=(WindowDc&&) = delete;
    HDC get() const { return dc_; }

private:
    WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}
    HWND window_;
    HDC dc_;
};

// BeginPaint and EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
    HDC dc_;
};

// An off-screen copy of a rectangle of a target DC: the painter draws into it with the
// target's coordinates, and the destructor copies the result in one BitBlt, so the screen
// never shows a half-painted control. It draws into the thread's paint buffer (below) when
// that is free, into a buffer of its own when a paint comes nested in another, and on the
// target directly when memory runs short.
class BufferedDc {
public:
    BufferedDc(HDC target, const RECT& area);
    ~BufferedDc();
    BufferedDc(const BufferedDc&) = delete;
    BufferedDc& operator=(const BufferedDc&) = delete;
    HDC get() const { return memory_ ? memory_ : target_; }

private:
    HDC target_;
    RECT area_;
    HDC memory_ = nullptr;
    bool shared_ = false;   // memory_ is the thread's paint buffer
    int savedState_ = 0;    // of the shared buffer, restored for its next user
    Bitmap bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
};

// One paint buffer per thread (a memory DC and a 32-bit DIB as large as the largest area
// painted so far), made at the thread's first paint, so a paint creates no DC or bitmap.
// Called by the DLL entry point: at load, and when a thread or the process ends.
void paintBuffersProcessAttach();
void releaseThreadPaintBuffer();
void paintBuffersProcessDetach();
