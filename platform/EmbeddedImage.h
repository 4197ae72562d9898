#pragma once
// A read-only block of bytes carried inside the program and written out whole.
#include <cstddef>

struct EmbeddedImage {
    const unsigned char* data;
    std::size_t size;
};
