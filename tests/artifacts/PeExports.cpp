/*
 * Turns a parsed image's export directory into a list of names and two counts. The fixed 40-byte
 * directory comes first; its counts and RVAs select three tables, which are checked as whole
 * ranges before an entry is read. One pass over the names marks the address slots they refer to,
 * and a second pass counts the filled slots and the unmarked ones among them, so it has to come
 * last.
 */
#include "tests/artifacts/PeExports.h"

namespace pecheck {
namespace {

constexpr std::uint32_t kExportDirectoryBytes = 40;
constexpr std::size_t kMaxNameLength = 4096;

std::optional<ExportList> refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<ExportList> readExports(const PeImage& image, std::string& error) {
    const DataDirectory where = image.directory(Directory::exports);
    ExportList list;
    if (where.rva == 0) return list;
    const auto directory = image.at(where.rva, kExportDirectoryBytes);
    if (!directory) return refuse(error, "the export directory at RVA " + std::to_string(where.rva) + " lies outside the file");
    const std::uint32_t functionCount = *directory->u32(20);
    const std::uint32_t nameCount = *directory->u32(24);
    // The product is 64 bits wide: 0x40000000 entries times 4 is 2^32, which would be 0 in 32 bits
    // and pass as an empty table.
    const auto functions = image.at(*directory->u32(28), std::uint64_t{functionCount} * 4);
    const auto names = image.at(*directory->u32(32), std::uint64_t{nameCount} * 4);
    const auto ordinals = image.at(*directory->u32(36), std::uint64_t{nameCount} * 2);
    // A count of zero excuses a missing table, since the loop over it then does not run.
    if (functionCount != 0 && !functions) return refuse(error, "the export address table (" + std::to_string(functionCount) + " entries) lies outside the file");
    if (nameCount != 0 && (!names || !ordinals))
        return refuse(error, "the export name tables (" + std::to_string(nameCount) + " names) lie outside the file");

    // Sized after the table check, so a false count cannot ask for more slots than the file has
    // room for.
    std::vector<bool> named(functionCount, false);
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        // This table runs parallel to the names and holds indexes into the address table, without
        // the ordinal base.
        const std::uint16_t ordinal = *ordinals->u16(std::uint64_t{i} * 2);
        if (ordinal >= functionCount)
            return refuse(error, "export name " + std::to_string(i) + " refers to function " + std::to_string(ordinal) +
                                     " of " + std::to_string(functionCount));
        const std::uint32_t nameRva = *names->u32(std::uint64_t{i} * 4);
        const auto text = image.rest(nameRva);
        const auto name = text ? text->cString(0, kMaxNameLength) : std::nullopt;
        if (!name) return refuse(error, "export name " + std::to_string(i) + " at RVA " + std::to_string(nameRva) + " lies outside the file");
        list.names.push_back(*name);
        // Several names may mark the same slot, so names can outnumber functions.
        named[ordinal] = true;
    }
    for (std::uint32_t i = 0; i < functionCount; ++i) {
        if (*functions->u32(std::uint64_t{i} * 4) == 0) continue;
        ++list.functionCount;
        if (!named[i]) ++list.unnamedCount;
    }
    return list;
}

}  // namespace pecheck
