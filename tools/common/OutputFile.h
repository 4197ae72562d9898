#pragma once
// How the build tools write their outputs: beside the target under a per-process temporary
// name, then renamed over it, so a failed or interrupted run never leaves a partial file that
// a later build step would take for a finished one.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

inline bool writeOutputFile(const std::string& path, const void* data, std::size_t size) {
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
