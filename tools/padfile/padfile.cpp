// padfile IN OUT LENGTH
// Copies IN to OUT and appends zero bytes up to exactly LENGTH bytes. Fails, writing nothing,
// when IN is already longer than LENGTH, so that a grown library breaks the build.
#include <cerrno>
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
    const std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "padfile: cannot write %s\n", tmp.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::perror(argv[2]);
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
