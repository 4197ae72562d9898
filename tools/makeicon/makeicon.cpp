// makeicon MAP OUT
// Turns the icon's text pixel map into a .ico file. Refuses a malformed map, writing nothing,
// so that a broken source breaks the build instead of shipping a wrong icon.
#include "tools/common/OutputFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/makeicon/IconFile.h"
#include "tools/makeicon/PixelMap.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeicon MAP OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "makeicon: cannot read %s\n", argv[1]);
        return 1;
    }
    // Read one byte past the cap so that an oversized source is seen as such by the parser.
    std::string source;
    source.resize(makeicon::kMaxSourceBytes + 1);
    in.read(source.data(), static_cast<std::streamsize>(source.size()));
    source.resize(static_cast<std::size_t>(in.gcount()));

    const makeicon::PixelMapResult parsed = makeicon::parsePixelMap(source);
    if (!parsed.map) {
        std::fprintf(stderr, "%s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    const makeicon::IconFileResult icon = makeicon::writeIconFile(*parsed.map);
    if (!icon.bytes) {
        std::fprintf(stderr, "%s: %s\n", argv[1], icon.error.c_str());
        return 1;
    }
    if (!writeOutputFile(argv[2], icon.bytes->data(), icon.bytes->size())) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
