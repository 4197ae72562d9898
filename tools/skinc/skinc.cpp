// skinc SOURCE OUTPUT
// Compiles a readable skin source (resources/skins/NAME.skin, see tools/skinc/SkinSource.h)
// into a .she file of exactly the length the source gives. On any error it prints
// "SOURCE: message", leaves no OUTPUT behind and exits with 1 (2 for a bad command line).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skinengine/SkinReader.h"
#include "tools/common/OutputFile.h"
#include "tools/skinc/SkinEncoder.h"
#include "tools/skinc/SkinSource.h"

namespace {

// Sources are a few kilobytes; the cap keeps a wrong path from being read whole.
constexpr std::size_t kMaxSourceSize = 256 * 1024;

bool readSource(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && text.size() <= kMaxSourceSize;
}

int fail(const char* source, const std::string& output, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", source, message.c_str());
    // An output from an earlier run must not pass for the result of this one.
    std::remove(output.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinc SOURCE OUTPUT\n");
        return 2;
    }
    const char* sourcePath = argv[1];
    const std::string outputPath = argv[2];

    std::string text;
    if (!readSource(sourcePath, text)) return fail(sourcePath, outputPath, "cannot read the source");
    SkinSource source;
    std::string error;
    if (!parseSkinSource(text, source, error)) return fail(sourcePath, outputPath, error);

    const std::vector<uint8_t> bytes = encodeSkin(source);
    // The engine's own reader must take what we wrote: a compiler and reader that disagree
    // break the build here, not a window at run time.
    Skin check;
    if (bytes.size() != source.length || !readSkin(bytes.data(), static_cast<uint32_t>(bytes.size()), check))
        return fail(sourcePath, outputPath, "the engine's reader refuses the compiled skin");

    if (!writeOutputFile(outputPath, bytes.data(), bytes.size())) return fail(sourcePath, outputPath, "cannot write " + outputPath);
    return 0;
}
