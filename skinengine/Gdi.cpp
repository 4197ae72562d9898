#include "skinengine/Gdi.h"

#include "skinengine/Heap.h"

namespace {

struct PaintBuffer {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ firstBitmap;  // the DC's own, selected back before the DC is deleted
    int width;
    int height;
    bool inUse;
};

// The TLS index of the threads' buffers, plus one (a plain global, zero-filled at load, where
// 0 means no index).
DWORD gSlotPlusOne;

PaintBuffer* threadBuffer(bool create) {
    if (!gSlotPlusOne) return nullptr;
    PaintBuffer* buffer = static_cast<PaintBuffer*>(TlsGetValue(gSlotPlusOne - 1));
    if (buffer || !create) return buffer;
    HeapPtr<PaintBuffer> fresh = HeapPtr<PaintBuffer>::allocateZeroed();
    if (!fresh) return nullptr;
    fresh->dc = CreateCompatibleDC(nullptr);
    if (!fresh->dc || !TlsSetValue(gSlotPlusOne - 1, fresh.get())) {
        if (fresh->dc) DeleteDC(fresh->dc);
        return nullptr;
    }
    return fresh.release();
}

// Makes buffer at least width by height; false, with the buffer as it was, without memory.
bool reserve(PaintBuffer& buffer, int width, int height) {
    if (buffer.bitmap && width <= buffer.width && height <= buffer.height) return true;
    if (width < buffer.width) width = buffer.width;
    if (height < buffer.height) height = buffer.height;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(buffer.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return false;
    const HGDIOBJ previous = SelectObject(buffer.dc, bitmap);
    if (buffer.bitmap) {
        DeleteObject(buffer.bitmap);
    } else {
        buffer.firstBitmap = previous;
    }
    buffer.bitmap = bitmap;
    buffer.width = width;
    buffer.height = height;
    return true;
}

}  // namespace

void paintBuffersProcessAttach() {
    const DWORD slot = TlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES) gSlotPlusOne = slot + 1;  // without one, every paint has its own
}

void releaseThreadPaintBuffer() {
    const HeapPtr<PaintBuffer> buffer(threadBuffer(false));
    if (!buffer) return;
    TlsSetValue(gSlotPlusOne - 1, nullptr);
    if (buffer->bitmap) {
        SelectObject(buffer->dc, buffer->firstBitmap);
        DeleteObject(buffer->bitmap);
    }
    DeleteDC(buffer->dc);
}

void paintBuffersProcessDetach() {
    releaseThreadPaintBuffer();
    if (gSlotPlusOne) TlsFree(gSlotPlusOne - 1);
    gSlotPlusOne = 0;
}

BufferedDc::BufferedDc(HDC target, const RECT& area) : target_(target), area_(area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    PaintBuffer* buffer = threadBuffer(true);
    if (buffer && !buffer->inUse && reserve(*buffer, width, height)) {
        savedState_ = SaveDC(buffer->dc);
        if (savedState_) {
            buffer->inUse = true;
            shared_ = true;
            memory_ = buffer->dc;
        }
    }
    if (!memory_) {
        memory_ = CreateCompatibleDC(target);
        if (!memory_) return;
        bitmap_ = Bitmap(CreateCompatibleBitmap(target, width, height));
        if (!bitmap_) {
            DeleteDC(memory_);
            memory_ = nullptr;
            return;
        }
        oldBitmap_ = SelectObject(memory_, bitmap_.get());
    }
    // The painter keeps the target's coordinates; the buffer's origin is the area's corner.
    SetWindowOrgEx(memory_, area.left, area.top, nullptr);
    // Carry the target's font over, as a memory DC starts with the system font.
    SelectObject(memory_, GetCurrentObject(target, OBJ_FONT));
}

BufferedDc::~BufferedDc() {
    if (!memory_) return;
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, memory_,
           area_.left, area_.top, SRCCOPY);
    if (shared_) {
        // Every setting the painter changed (colours, modes, origin, clipping, font) goes back
        // to the buffer's own, so that the next paint starts as on a fresh DC.
        RestoreDC(memory_, savedState_);
        threadBuffer(false)->inUse = false;
        return;
    }
    SelectObject(memory_, GetStockObject(SYSTEM_FONT));
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
}
