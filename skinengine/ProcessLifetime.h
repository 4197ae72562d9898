#pragma once
// Room for one object that lives from the first use to the DLL's unloading. The engine has
// no C runtime, so a global with a constructor or destructor would never be run; this keeps
// the global itself plain (zero-filled at load) and constructs its object explicitly.
#include <new>

template <class T>
class ProcessLifetime {
public:
    T* get() { return alive_ ? reinterpret_cast<T*>(storage_) : nullptr; }
    T& getOrCreate() {
        if (!alive_) {
            new (storage_) T();
            alive_ = true;
        }
        return *reinterpret_cast<T*>(storage_);
    }
    void destroy() {
        if (!alive_) return;
        reinterpret_cast<T*>(storage_)->~T();
        alive_ = false;
    }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    bool alive_;
};
