#include "skinengine/Gdi.h"

BufferedDc::BufferedDc(HDC target, const RECT& area) : target_(target), area_(area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    memory_ = CreateCompatibleDC(target);
    if (!memory_) return;
    bitmap_ = Bitmap(CreateCompatibleBitmap(target, width, height));
    if (!bitmap_) {
        DeleteDC(memory_);
        memory_ = nullptr;
        return;
    }
    oldBitmap_ = SelectObject(memory_, bitmap_.get());
    // The painter keeps the target's coordinates; the buffer's origin is the area's corner.
    SetWindowOrgEx(memory_, area.left, area.top, nullptr);
    // Carry the target's font over, as a freshly created DC starts with the system font.
    SelectObject(memory_, GetCurrentObject(target, OBJ_FONT));
}

BufferedDc::~BufferedDc() {
    if (!memory_) return;
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, memory_,
           area_.left, area_.top, SRCCOPY);
    SelectObject(memory_, GetStockObject(SYSTEM_FONT));
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
}
