/*
 * Copies screen rectangles into memory as 32-bit pixels, and writes them as BMP files.
 * captureScreen does the copying for both pixelAt and captureSettled. Pixels lie row by row from
 * the top with no gaps, so the pixel at x, y is at index y * width + x. captureScreen and saveBmp
 * share topDownHeader, so that the file has the same layout as the memory.
 */
#include "tests/e2e/driver/Screen.h"

#include <cstring>
#include <utility>

#include "tests/e2e/driver/Owners.h"

namespace {

// At 32 bits a pixel each row is already a multiple of four bytes, so rows need no padding and can
// be copied as one block.
BITMAPINFOHEADER topDownHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = -height;  // negative: rows run top to bottom
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    return header;
}

}  // namespace

// Covers the primary monitor only, whose top-left corner is 0, 0.
RECT wholeScreen() { return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

bool captureScreen(const RECT& area, Capture& capture) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return false;

    ScreenDc screen;
    if (screen.get() == nullptr) return false;
    MemoryDc memory(CreateCompatibleDC(screen.get()));
    if (!memory) return false;
    BITMAPINFO info{};
    info.bmiHeader = topDownHeader(width, height);
    void* bits = nullptr;
    GdiObject bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return false;
    {
        SelectionGuard selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY)) return false;
        // GDI may batch its drawing; the flush makes sure the copy is finished before bits is read
        // directly.
        GdiFlush();
    }
    capture.width = width;
    capture.height = height;
    capture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::memcpy(capture.pixels.data(), bits, capture.pixels.size() * sizeof(std::uint32_t));
    // The top byte of a BI_RGB pixel carries no colour, so it is cleared: equal colours then
    // compare equal, whatever the screen left there.
    for (auto& pixel : capture.pixels) pixel &= 0x00FFFFFFu;
    return true;
}

// Replaces an existing file of that name. A failed write may leave a partial file behind.
bool saveBmp(const Capture& capture, const std::wstring& path) {
    const BITMAPINFOHEADER header = topDownHeader(capture.width, capture.height);
    const DWORD pixelBytes = static_cast<DWORD>(capture.pixels.size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers directly: 14 + 40 = 54 bytes.
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + pixelBytes;

    FileObject file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), &fileHeader, sizeof fileHeader, &written, nullptr) && written == sizeof fileHeader &&
           WriteFile(file.get(), &header, sizeof header, &written, nullptr) && written == sizeof header &&
           WriteFile(file.get(), capture.pixels.data(), pixelBytes, &written, nullptr) && written == pixelBytes;
}

bool pixelAt(POINT point, std::uint32_t& colour) {
    Capture one;
    if (!captureScreen(RECT{point.x, point.y, point.x + 1, point.y + 1}, one)) return false;
    colour = one.pixels.front();
    return true;
}

// Captures every 100 ms until two pictures in a row are identical, so that painting in progress is
// not caught halfway. False means a capture failed.
bool captureSettled(const RECT& area, Capture& capture) {
    constexpr DWORD kSettleTimeoutMs = 3000;
    constexpr DWORD kIntervalMs = 100;
    if (!captureScreen(area, capture)) return false;
    const DWORD start = GetTickCount();
    // The unsigned difference stays right even when the tick count wraps to zero.
    while (GetTickCount() - start < kSettleTimeoutMs) {
        Sleep(kIntervalMs);
        Capture next;
        if (!captureScreen(area, next)) return false;
        // Compared before the move, which takes the pixels out of next.
        const bool same = next.pixels == capture.pixels;
        capture = std::move(next);
        if (same) return true;
    }
    // An area that never stops changing, such as one with an animation, still succeeds after the
    // time-out, with the latest picture.
    return true;
}
