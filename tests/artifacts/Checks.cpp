/*
 * Judges a file's raw bytes, one property per check, and puts what was found into the result's
 * text whether the check passes or fails. Checks on headers, resources and exports hand a lambda
 * to withImage, which parses the file first; checks on imports go through withImports, which sits
 * on top of it. Size and containment work on the bytes alone, so they also accept input that is no
 * PE file. A reader that fails turns into a failed result carrying its reason. Nothing is kept
 * between calls, so checks can run in any order.
 */
#include "tests/artifacts/Checks.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "tests/artifacts/PeExports.h"
#include "tests/artifacts/PeImage.h"
#include "tests/artifacts/PeImports.h"
#include "tests/artifacts/PeResources.h"
#include "tests/artifacts/ResourceFormats.h"

namespace pecheck {
namespace {

CheckResult pass(std::string found) { return CheckResult{true, std::move(found)}; }
CheckResult fail(std::string found) { return CheckResult{false, std::move(found)}; }

// Peels off the lowest four bits and puts each digit in front of the earlier ones: 0x14c gives c,
// then 4c, then 14c.
std::string hex(std::uint32_t value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    // The test comes after the body so that zero still yields one digit, "0x0".
    do {
        text.insert(text.begin(), kDigits[value & 0xf]);
        value >>= 4;
    } while (value != 0);
    return "0x" + text;
}

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char above 0x7f can have.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    // The separator depends on text being empty, so none is written before the first item.
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "(none)" : text;
}

// Runs body on the parsed image, or fails with the reason the headers could not be read.
CheckResult withImage(ByteView file, const std::function<CheckResult(const PeImage&)>& body) {
    // The lambdas capture by reference throughout, which is sound because body runs before this
    // function returns and is not stored.
    std::string error;
    const auto image = PeImage::parse(file, error);
    if (!image) return fail("not a readable PE file: " + error);
    return body(*image);
}

// Adds the import table to withImage's parsing: body runs only when both steps succeeded, and an
// unreadable table fails instead of passing for a file without imports.
CheckResult withImports(ByteView file, const std::function<CheckResult(const std::vector<std::string>&)>& body) {
    return withImage(file, [&](const PeImage& image) {
        std::string error;
        const auto libraries = readImportedLibraries(image, error);
        if (!libraries) return fail("unreadable imports: " + error);
        return body(*libraries);
    });
}

// Matches name from n against pattern from p by backtracking. Both must be used up together, so a
// pattern without a star has to equal the whole name. For "msvcp140.dll" and "msvcp*.dll" the star
// is tried at positions 5, 6 and 7, where the following '.' does not fit, and succeeds at 8.
bool matchFrom(const std::string& name, std::size_t n, const std::string& pattern, std::size_t p) {
    if (p == pattern.size()) return n == name.size();
    if (pattern[p] == '*') {
        // The range includes both n, where the star matches nothing, and name.size(), where it
        // swallows the rest; without the latter a trailing star would fail.
        for (std::size_t skip = n; skip <= name.size(); ++skip)
            if (matchFrom(name, skip, pattern, p + 1)) return true;
        return false;
    }
    return n < name.size() && name[n] == pattern[p] && matchFrom(name, n + 1, pattern, p + 1);
}

}  // namespace

// Lowercases both sides once here, so the recursion can compare plain characters.
bool matchesPattern(const std::string& name, const std::string& pattern) {
    return matchFrom(lower(name), 0, lower(pattern), 0);
}

// Machine and magic are tested together, as either alone would leave the other open. The wanted
// numbers are spelled out in the message and must follow any change to the constants.
CheckResult checkPe32I386(ByteView file) {
    return withImage(file, [](const PeImage& image) {
        const std::string found = "machine " + hex(image.machine()) + ", optional header magic " + hex(image.optionalMagic());
        const bool ok = image.machine() == kMachineI386 && image.optionalMagic() == kOptionalMagicPe32;
        return ok ? pass("PE32 i386: " + found) : fail(found + " (want machine 0x14c and magic 0x10b)");
    });
}

CheckResult checkGuiSubsystem(ByteView file) {
    return withImage(file, [](const PeImage& image) {
        const std::string found = "subsystem " + std::to_string(image.subsystem());
        return image.subsystem() == kSubsystemWindowsGui ? pass(found + " (GUI)") : fail(found + " (want 2, GUI)");
    });
}

CheckResult checkDllCharacteristic(ByteView file, bool wantDll) {
    return withImage(file, [wantDll](const PeImage& image) {
        // Reduced to a bool before it meets wantDll, since the masked value is the flag's own bit
        // and not 1.
        const bool isDll = (image.characteristics() & kCharacteristicDll) != 0;
        const std::string found = "characteristics " + hex(image.characteristics()) + (isDll ? " (a DLL)" : " (not a DLL)");
        return isDll == wantDll ? pass(found) : fail(found);
    });
}

// Follows the chain from the group to its single entry to the image that entry names, and stops at
// the first link that is missing or wrong. The size and depth are tested twice, in the group's
// entry and in the image's own header, because the two are stored separately and can disagree.
CheckResult checkIconGroup(ByteView file, std::uint32_t groupId, int size, int bitsPerPixel) {
    return withImage(file, [&](const PeImage& image) {
        std::string error;
        const auto resources = readResources(image, error);
        if (!resources) return fail("unreadable resources: " + error);
        const Resource* group = findResource(*resources, kResourceGroupIcon, groupId);
        if (!group) return fail("no RT_GROUP_ICON " + std::to_string(groupId) + " among " + std::to_string(resources->size()) + " resources");
        const auto entries = readIconGroup(group->data, error);
        if (!entries) return fail("icon group " + std::to_string(groupId) + ": " + error);
        // Also turns away a group with no images, which makes front() below valid.
        if (entries->size() != 1) return fail("icon group " + std::to_string(groupId) + " has " + std::to_string(entries->size()) + " images, not 1");
        const IconGroupEntry& entry = entries->front();
        const std::string described = std::to_string(entry.width) + "x" + std::to_string(entry.height) + ", " +
                                      std::to_string(entry.bitsPerPixel) + " bits per pixel, RT_ICON " + std::to_string(entry.iconId);
        if (entry.width != size || entry.height != size || entry.bitsPerPixel != bitsPerPixel)
            return fail("icon group " + std::to_string(groupId) + " holds " + described);
        const Resource* icon = findResource(*resources, kResourceIcon, entry.iconId);
        if (!icon) return fail("icon group " + std::to_string(groupId) + " holds " + described + ", but that RT_ICON is missing");
        const auto header = readIconImageHeader(icon->data, error);
        if (!header) return fail("RT_ICON " + std::to_string(entry.iconId) + ": " + error);
        // An icon image's header counts the colour rows and the mask rows together, so a 32-pixel
        // icon must state a height of 64. The resource's length must also equal the byte count in
        // the group's entry.
        if (header->width != size || header->height != 2 * size || header->bitsPerPixel != bitsPerPixel || icon->data.size() != entry.bytes)
            return fail("RT_ICON " + std::to_string(entry.iconId) + " is " + std::to_string(header->width) + "x" +
                        std::to_string(header->height) + " at " + std::to_string(header->bitsPerPixel) + " bits, " +
                        std::to_string(icon->data.size()) + " bytes; the group says " + described + ", " + std::to_string(entry.bytes) + " bytes");
        return pass("icon group " + std::to_string(groupId) + ": " + described + ", " + std::to_string(entry.bytes) + " bytes");
    });
}

// A library that fits two patterns is listed twice in the message; the verdict is unaffected. A
// file without imports passes.
CheckResult checkNoImportsMatching(ByteView file, const std::vector<std::string>& patterns) {
    return withImports(file, [&](const std::vector<std::string>& libraries) {
        std::vector<std::string> forbidden;
        for (const std::string& library : libraries)
            for (const std::string& pattern : patterns)
                if (matchesPattern(library, pattern)) forbidden.push_back(library);
        if (!forbidden.empty()) return fail("imports " + joined(forbidden) + " (all imports: " + joined(libraries) + ")");
        return pass("imports " + joined(libraries));
    });
}

namespace {

// The entries of names that others lacks, compared without case.
std::vector<std::string> missingFrom(const std::vector<std::string>& names, const std::vector<std::string>& others) {
    // Keeps the order, spelling and duplicates of names, so messages show libraries as the file
    // writes them. Given KERNEL32.dll and foo.dll against kernel32.dll, only foo.dll is returned.
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const bool found = std::any_of(others.begin(), others.end(), [&](const std::string& other) { return lower(other) == lower(name); });
        if (!found) missing.push_back(name);
    }
    return missing;
}

}  // namespace

// Looks in one direction only, so allowed libraries that are not imported go unmentioned.
CheckResult checkImportsOnly(ByteView file, const std::vector<std::string>& allowed) {
    return withImports(file, [&](const std::vector<std::string>& libraries) {
        const std::vector<std::string> others = missingFrom(libraries, allowed);
        if (!others.empty()) return fail("imports " + joined(others) + " beyond the allowed " + joined(allowed));
        return pass("imports " + joined(libraries));
    });
}

CheckResult checkImportsExactly(ByteView file, const std::vector<std::string>& wanted) {
    return withImports(file, [&](const std::vector<std::string>& libraries) {
        // Two one-way differences make the equality. Surplus libraries are reported first, and
        // absent ones only when there is no surplus. Repeated entries on either side do not count
        // as a difference.
        const std::vector<std::string> others = missingFrom(libraries, wanted);
        if (!others.empty()) return fail("imports " + joined(others) + " beyond " + joined(wanted));
        const std::vector<std::string> absent = missingFrom(wanted, libraries);
        if (!absent.empty()) return fail("imports " + joined(libraries) + " but not " + joined(absent));
        return pass("imports " + joined(libraries));
    });
}

CheckResult checkExportsExactly(ByteView file, const std::vector<std::string>& names) {
    return withImage(file, [&](const PeImage& image) {
        std::string error;
        const auto exports = readExports(image, error);
        if (!exports) return fail("unreadable exports: " + error);
        // Sorted copies make the comparison independent of order, while the message still lists
        // the names as they were read. Unlike imports, export names are compared with case, and
        // duplicates count.
        std::vector<std::string> found = exports->names;
        std::vector<std::string> wanted = names;
        std::sort(found.begin(), found.end());
        std::sort(wanted.begin(), wanted.end());
        const std::string described = std::to_string(exports->functionCount) + " functions, " + std::to_string(exports->unnamedCount) +
                                      " by ordinal only, named " + joined(exports->names);
        // Equal names alone would not reveal functions exported without one, so the function count
        // and the unnamed count must agree too.
        const bool ok = found == wanted && exports->functionCount == wanted.size() && exports->unnamedCount == 0;
        return ok ? pass(described) : fail(described + " (want " + joined(names) + ", by name only)");
    });
}

// Versions are compared as text, so version has to be written just as versionText formats it, with
// all four parts.
CheckResult checkFixedVersions(ByteView file, const std::string& version) {
    return withImage(file, [&](const PeImage& image) {
        std::string error;
        const auto resources = readResources(image, error);
        if (!resources) return fail("unreadable resources: " + error);
        const Resource* block = findResource(*resources, kResourceVersion, 1);
        if (!block) return fail("no VS_VERSION_INFO resource (RT_VERSION 1)");
        const auto versions = readFixedVersions(block->data, error);
        if (!versions) return fail(error);
        const std::string found = "file version " + versionText(versions->file) + ", product version " + versionText(versions->product);
        const bool ok = versionText(versions->file) == version && versionText(versions->product) == version;
        return ok ? pass(found) : fail(found + " (want " + version + " for both)");
    });
}

CheckResult checkSize(ByteView file, std::uint64_t size) {
    const std::string found = std::to_string(file.size()) + " bytes";
    return file.size() == size ? pass(found) : fail(found + ", not " + std::to_string(size));
}

CheckResult checkContains(ByteView file, ByteView inner) {
    // An empty pattern would be found at offset 0 of any file and pass without proving anything.
    if (inner.size() == 0) return fail("the bytes to look for are empty");
    // The padded library ends in a long run of zeros, which makes any search that compares from
    // the pattern's end crawl through the program's own zeros; so look for its head, which is
    // varied, and compare the whole only where the head occurs.
    constexpr std::size_t kHeadBytes = 256;
    const std::uint8_t* begin = file.data();
    const std::uint8_t* end = begin + file.size();
    // A pattern shorter than 256 bytes is its own head, so the searcher never reads beyond inner.
    const std::size_t head = std::min(kHeadBytes, inner.size());
    // Built once and reused for each search; it refers to inner's bytes, which must stay in place
    // during the loop.
    const std::boyer_moore_horspool_searcher searcher(inner.data(), inner.data() + head);
    // After a head whose remainder differs, the search resumes one byte further on, so overlapping
    // occurrences are not skipped.
    for (const std::uint8_t* at = begin;; ++at) {
        at = std::search(at, end, searcher);
        // The length test keeps std::equal inside the file. It can end the loop because later
        // positions leave even less room: with 1000 bytes and a 300-byte pattern, a head at 740
        // leaves 260, too few for it and everything after it.
        if (at == end || static_cast<std::size_t>(end - at) < inner.size()) break;
        if (std::equal(inner.data(), inner.data() + inner.size(), at))
            return pass("the " + std::to_string(inner.size()) + " bytes occur at offset " + std::to_string(at - begin));
    }
    return fail("the " + std::to_string(inner.size()) + " bytes do not occur in the " + std::to_string(file.size()) + "-byte file");
}

}  // namespace pecheck
