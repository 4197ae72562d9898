/*
 * Sizes the block from the window's reported text length, then keeps the count actually copied.
 */
#include "skinengine/WindowText.h"

WindowText::WindowText(HWND window) {
    const int capacity = GetWindowTextLengthW(window) + 1;
    if (capacity <= 1) return;
    text_ = HeapPtr<wchar_t>::allocateZeroed(static_cast<SIZE_T>(capacity));
    if (text_) length_ = GetWindowTextW(window, text_.get(), capacity);
}
