// The few C library routines that the compiler emits calls to (structure copies and
// zero-initialisation), as the engine links without the C runtime.
#include <stddef.h>

// Keeps the optimiser from turning these loops back into calls to themselves.
#define ENGINE_PLAIN_LOOP __attribute__((optimize("no-tree-loop-distribute-patterns")))

extern "C" ENGINE_PLAIN_LOOP void* memset(void* destination, int value, size_t count) {
    unsigned char* out = static_cast<unsigned char*>(destination);
    while (count--) *out++ = static_cast<unsigned char>(value);
    return destination;
}

extern "C" ENGINE_PLAIN_LOOP void* memcpy(void* destination, const void* source, size_t count) {
    unsigned char* out = static_cast<unsigned char*>(destination);
    const unsigned char* in = static_cast<const unsigned char*>(source);
    while (count--) *out++ = *in++;
    return destination;
}

extern "C" ENGINE_PLAIN_LOOP void* memmove(void* destination, const void* source, size_t count) {
    unsigned char* out = static_cast<unsigned char*>(destination);
    const unsigned char* in = static_cast<const unsigned char*>(source);
    if (out < in) {
        while (count--) *out++ = *in++;
    } else {
        while (count--) out[count] = in[count];
    }
    return destination;
}
