#pragma once
// A window's text as UTF-16, read into a heap block of its own.
#include <windows.h>

#include "skinengine/Heap.h"

class WindowText {
public:
    explicit WindowText(HWND window);
    const wchar_t* get() const { return text_ ? text_.get() : L""; }
    int length() const { return length_; }

private:
    HeapPtr<wchar_t> text_;
    int length_ = 0;
};
