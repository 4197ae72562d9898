/*
 * Flattens a PE file's three-level resource tree (type, name, language) into a list of leaves with
 * their bytes, and looks entries up in that list. readResources locates the directory and hands a
 * Walker the bytes from there on; walk descends recursively, filling in one part of a Resource's
 * identity per level, and takeData turns a leaf into a finished item. The first failure stops the
 * whole walk: its reason travels back through the Walker to the caller, and the items gathered so
 * far are dropped.
 */
#include "tests/artifacts/PeResources.h"

namespace pecheck {
namespace {

constexpr std::uint32_t kDirectoryHeaderBytes = 16;
constexpr std::uint32_t kEntryBytes = 8;
constexpr std::uint32_t kDataEntryBytes = 16;
constexpr std::uint32_t kSubdirectoryFlag = 0x80000000u;
constexpr std::uint32_t kNamedFlag = 0x80000000u;
// Directories may share subdirectories, so a crafted tree can multiply its entries level by
// level; the walk stops well before that costs anything.
constexpr std::size_t kMaxEntriesVisited = 10000;

// Meant for one run: walk from the root, then error after a failure or take after a success. It
// keeps a reference to the image, which must outlive it.
class Walker {
public:
    Walker(const PeImage& image, ByteView section) : image_(image), section_(section) {}

    bool walk(std::uint32_t offset, int level, Resource path) {
        const auto header = section_.slice(offset, kDirectoryHeaderBytes);
        if (!header) return fail("a resource directory at offset " + std::to_string(offset) + " lies outside the file");
        // The header counts string-named and numbered entries separately, but they follow it as
        // one array. Two 16-bit counts add up to at most 131070, so the sum cannot wrap.
        const std::uint32_t count = std::uint32_t{*header->u16(12)} + *header->u16(14);
        const auto entries = section_.slice(std::uint64_t{offset} + kDirectoryHeaderBytes, std::uint64_t{count} * kEntryBytes);
        if (!entries) return fail("the " + std::to_string(count) + " entries of a resource directory run past the end of the file");
        for (std::uint32_t i = 0; i < count; ++i) {
            // The counter spans the whole recursion, not one directory: entry 10000 is still
            // accepted and entry 10001 fails.
            if (++visited_ > kMaxEntriesVisited) return fail("the resource tree has more than " + std::to_string(kMaxEntriesVisited) + " entries");
            const std::uint32_t name = *entries->u32(std::uint64_t{i} * kEntryBytes);
            const std::uint32_t target = *entries->u32(std::uint64_t{i} * kEntryBytes + 4);
            const bool named = (name & kNamedFlag) != 0;
            const std::uint32_t id = named ? 0 : name;
            Resource next = path;
            if (level == 0) {
                next.type = id;
                next.namedType = named;
            } else if (level == 1) {
                next.id = id;
                next.namedId = named;
            } else {
                next.language = id;
            }
            const bool subdirectory = (target & kSubdirectoryFlag) != 0;
            // Type, then name, then language: a leaf before the third level or a directory at it
            // is not a resource tree.
            if (subdirectory != (level < 2)) return fail("a resource directory entry at level " + std::to_string(level) + " has the wrong kind");
            if (subdirectory) {
                // The low 31 bits are an offset from the start of the tree: 0x80000018 leads to
                // the directory at 24. A directory that points back to itself still ends, because
                // the kind check above lets nothing descend past level 2.
                if (!walk(target & ~kSubdirectoryFlag, level + 1, next)) return false;
            } else if (!takeData(target, next)) {
                return false;
            }
        }
        return true;
    }

    std::vector<Resource> take() { return std::move(resources_); }
    const std::string& error() const { return error_; }

private:
    // The data entry is found by its offset in the tree, but it holds an RVA, so the bytes are
    // looked up in the whole image rather than in section_.
    bool takeData(std::uint32_t offset, Resource resource) {
        const auto entry = section_.slice(offset, kDataEntryBytes);
        if (!entry) return fail("a resource data entry at offset " + std::to_string(offset) + " lies outside the file");
        const std::uint32_t rva = *entry->u32(0);
        const std::uint32_t size = *entry->u32(4);
        const auto data = image_.at(rva, size);
        if (!data) return fail("resource " + std::to_string(resource.type) + "/" + std::to_string(resource.id) + ": its " +
                               std::to_string(size) + " bytes at RVA " + std::to_string(rva) + " lie outside the file");
        resource.data = *data;
        resources_.push_back(resource);
        return true;
    }

    bool fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    const PeImage& image_;
    ByteView section_;
    std::size_t visited_ = 0;
    std::vector<Resource> resources_;
    std::string error_;
};

}  // namespace

std::optional<std::vector<Resource>> readResources(const PeImage& image, std::string& error) {
    const DataDirectory where = image.directory(Directory::resources);
    // A file without resources is a success with an empty list, distinct from nullopt, and leaves
    // error untouched.
    if (where.rva == 0) return std::vector<Resource>{};
    // Offsets inside the tree count from the directory's start, up to the end of its section.
    const auto section = image.rest(where.rva);
    if (!section) {
        error = "the resource directory at RVA " + std::to_string(where.rva) + " lies outside the file";
        return std::nullopt;
    }
    Walker walker(image, *section);
    if (!walker.walk(0, 0, Resource{})) {
        error = walker.error();
        return std::nullopt;
    }
    return walker.take();
}

// The flags are tested because string-named entries carry id 0 and would otherwise match a search
// for 0. The result points into the given vector, so it is valid only while that vector lives
// unchanged; null means no match.
const Resource* findResource(const std::vector<Resource>& resources, std::uint32_t type, std::uint32_t id) {
    for (const Resource& resource : resources)
        if (!resource.namedType && resource.type == type && !resource.namedId && resource.id == id) return &resource;
    return nullptr;
}

}  // namespace pecheck
