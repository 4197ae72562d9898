// padfile IN OUT LENGTH
// Copies IN to OUT and appends zero bytes up to exactly LENGTH bytes. Fails, writing nothing,
// when IN is already longer than LENGTH, so that a grown library breaks the build.
#include <cerrno>
#include "tools/common/OutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: padfile IN OUT LENGTH\n");
        return 2;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long length = std::strtoull(argv[3], &end, 10);
    if (errno != 0 || end == argv[3] || *end != '\0' || argv[3][0] == '-') {
        std::fprintf(stderr, "padfile: bad length %s\n", argv[3]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "padfile: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > length) {
        std::fprintf(stderr, "padfile: %s is %zu bytes, more than the %llu allowed\n", argv[1], bytes.size(), length);
        return 1;
    }
    bytes.resize(static_cast<std::size_t>(length), '\0');
    if (!writeOutputFile(argv[2], bytes.data(), bytes.size())) {
        std::fprintf(stderr, "padfile: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
