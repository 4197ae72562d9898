#pragma once
// A forward reader over a byte range, little-endian. Every read goes through take(), whose
// bounds check cannot overflow; after the first short read ok() stays false and every later
// read yields zero, so a caller may read a whole record and check ok() once at the end.
// Freestanding: used inside SkinH_EL.dll.
#include <stdint.h>

class ByteCursor {
public:
    ByteCursor(const uint8_t* data, uint32_t length) : data_(data), length_(data ? length : 0) {}

    bool ok() const { return ok_; }
    uint32_t offset() const { return offset_; }
    uint32_t remaining() const { return length_ - offset_; }

    uint8_t u8() {
        const uint8_t* p = take(1);
        return p ? p[0] : 0;
    }

    uint16_t u16() {
        const uint8_t* p = take(2);
        return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
    }

    uint32_t u32() {
        const uint8_t* p = take(4);
        if (!p) return 0;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }

    // The next n bytes, or null (and not ok from then on) when fewer than n are left.
    const uint8_t* take(uint32_t n) {
        // offset_ <= length_ always holds, so length_ - n is only formed when it cannot wrap.
        if (!ok_ || n > length_ || offset_ > length_ - n) {
            ok_ = false;
            return nullptr;
        }
        const uint8_t* p = data_ + offset_;
        offset_ += n;
        return p;
    }

private:
    const uint8_t* data_;
    uint32_t length_;
    uint32_t offset_ = 0;
    bool ok_ = true;
};
