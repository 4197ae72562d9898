#pragma once
// Memory from the process heap (the engine has no C runtime, hence no operator new). Blocks
// hold plain data only: they are zero-filled on allocation and need no destructor.
#include <windows.h>

template <class T>
class HeapPtr {
public:
    HeapPtr() = default;
    // Takes over a block from allocateZeroed (or from a holder that kept one after release).
    explicit HeapPtr(T* block) : block_(block) {}
    ~HeapPtr() { reset(); }
    HeapPtr(const HeapPtr&) = delete;
    HeapPtr& operator=(const HeapPtr&) = delete;
    HeapPtr(HeapPtr&& other) : block_(other.block_) { other.block_ = nullptr; }
    HeapPtr& operator=(HeapPtr&& other) {
        if (this != &other) {
            reset();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }

    // A zero-filled block of count elements; empty when memory runs out.
    static HeapPtr allocateZeroed(SIZE_T count = 1) {
        return HeapPtr(static_cast<T*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, count * sizeof(T))));
    }

    T* get() const { return block_; }
    T* operator->() const { return block_; }
    explicit operator bool() const { return block_ != nullptr; }
    // Hands the block to a holder that gives it back through HeapPtr later.
    T* release() {
        T* block = block_;
        block_ = nullptr;
        return block;
    }
    void reset() {
        if (block_) HeapFree(GetProcessHeap(), 0, block_);
        block_ = nullptr;
    }

private:
    T* block_ = nullptr;
};
