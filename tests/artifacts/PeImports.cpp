/*
 * Collects library names by walking the import descriptors from the directory's RVA until one
 * consists of 20 zero bytes. Each descriptor before that gives the RVA of a name, which may lie in
 * another section. A failure on the way drops the names gathered so far and leaves the reason
 * instead.
 */
#include "tests/artifacts/PeImports.h"

namespace pecheck {
namespace {

constexpr std::uint32_t kDescriptorBytes = 20;
constexpr std::size_t kMaxNameLength = 4096;

}  // namespace

std::optional<std::vector<std::string>> readImportedLibraries(const PeImage& image, std::string& error) {
    const DataDirectory where = image.directory(Directory::imports);
    std::vector<std::string> libraries;
    if (where.rva == 0) return libraries;
    const auto table = image.rest(where.rva);
    if (!table) {
        error = "the import directory at RVA " + std::to_string(where.rva) + " lies outside the file";
        return std::nullopt;
    }
    // The table ends with an all-zero descriptor; the end of its section bounds the walk.
    for (std::uint64_t at = 0;; at += kDescriptorBytes) {
        // Running out of section data before the zero descriptor is an error, not the end of the
        // list.
        const auto descriptor = table->slice(at, kDescriptorBytes);
        if (!descriptor) {
            error = "the import descriptor table has no terminating entry";
            return std::nullopt;
        }
        bool empty = true;
        // One zero field does not end the table; all 20 bytes must be zero.
        for (std::uint64_t i = 0; i < kDescriptorBytes; ++i) empty = empty && *descriptor->u8(i) == 0;
        if (empty) return libraries;
        const std::uint32_t nameRva = *descriptor->u32(12);
        const auto text = image.rest(nameRva);
        const auto name = text ? text->cString(0, kMaxNameLength) : std::nullopt;
        if (!name) {
            error = "an imported library's name at RVA " + std::to_string(nameRva) + " lies outside the file";
            return std::nullopt;
        }
        // File order and duplicates are kept.
        libraries.push_back(*name);
    }
}

}  // namespace pecheck
