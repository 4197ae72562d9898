/*
 * Parses PE headers into plain fields and translates RVAs to file bytes. Parsing goes forward,
 * because the place of one header depends on those before it, and the first failed check ends it
 * with a reason. Ranges are checked before the reads inside them are dereferenced, so a new field
 * must lie in a range already checked. Translation then works from the section list: at() narrows
 * what rest() finds.
 */
#include "tests/artifacts/PeImage.h"

#include <algorithm>

namespace pecheck {
namespace {

constexpr std::uint32_t kLfanewOffset = 0x3c;
constexpr std::uint32_t kFileHeaderBytes = 20;
constexpr std::uint32_t kSectionHeaderBytes = 40;
constexpr std::uint32_t kSubsystemOffset = 68;
constexpr std::uint32_t kPe32DirectoriesOffset = 96;
// Sixteen more than in PE32, as four stack and heap sizes grow from 4 to 8 bytes.
constexpr std::uint32_t kPe32PlusDirectoriesOffset = 112;
constexpr std::uint32_t kDirectoryBytes = 8;
constexpr std::uint32_t kMaxDirectories = 16;
// The loader refuses more sections than this.
constexpr std::uint16_t kMaxSections = 96;

std::optional<PeImage> refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<PeImage> PeImage::parse(ByteView file, std::string& error) {
    const auto mz = file.u16(0);
    if (!mz) return refuse(error, "the file is too short for a DOS header (" + std::to_string(file.size()) + " bytes)");
    if (*mz != 0x5a4d) return refuse(error, "no MZ signature at the start of the file");
    const auto lfanew = file.u32(kLfanewOffset);
    if (!lfanew) return refuse(error, "the DOS header is cut short");
    const auto signature = file.u32(*lfanew);
    if (!signature) return refuse(error, "the PE header offset " + std::to_string(*lfanew) + " lies past the end of the file");
    if (*signature != 0x00004550) return refuse(error, "no PE signature at offset " + std::to_string(*lfanew));

    // 64 bits wide, so that an offset near 2^32 cannot wrap when header sizes are added.
    const std::uint64_t fileHeader = std::uint64_t{*lfanew} + 4;
    if (!file.contains(fileHeader, kFileHeaderBytes)) return refuse(error, "the COFF file header is cut short");
    PeImage image;
    image.file_ = file;
    image.machine_ = *file.u16(fileHeader);
    const std::uint16_t sectionCount = *file.u16(fileHeader + 2);
    const std::uint16_t optionalBytes = *file.u16(fileHeader + 16);
    image.characteristics_ = *file.u16(fileHeader + 18);

    const std::uint64_t optional = fileHeader + kFileHeaderBytes;
    // The slice ends where the header says it ends, so a short header cannot borrow fields from
    // the section table.
    const auto optionalHeader = file.slice(optional, optionalBytes);
    if (!optionalHeader) return refuse(error, "the optional header (" + std::to_string(optionalBytes) + " bytes) is cut short");
    const auto magic = optionalHeader->u16(0);
    if (!magic) return refuse(error, "the optional header has no magic");
    image.optionalMagic_ = *magic;
    std::uint32_t directoriesOffset = 0;
    if (*magic == kOptionalMagicPe32) directoriesOffset = kPe32DirectoriesOffset;
    else if (*magic == kOptionalMagicPe32Plus) directoriesOffset = kPe32PlusDirectoriesOffset;
    else return refuse(error, "unknown optional header magic " + std::to_string(*magic));
    const auto subsystem = optionalHeader->u16(kSubsystemOffset);
    // The count sits right before the directories. Reading it proves that optionalBytes is at
    // least directoriesOffset, so the unsigned subtraction below cannot wrap.
    const auto directoryCount = optionalHeader->u32(directoriesOffset - 4);
    if (!subsystem || !directoryCount) return refuse(error, "the optional header is too short for its fields");
    image.subsystem_ = *subsystem;
    // Only the directories that fit in the optional header are read, however many it claims.
    const std::uint32_t fitting = (optionalBytes - directoriesOffset) / kDirectoryBytes;
    // In a PE32 header of 224 bytes, (224 - 96) / 8 = 16 fit, so a claim of 0xffffffff gives 16.
    const std::uint32_t count = std::min({*directoryCount, fitting, kMaxDirectories});
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t at = directoriesOffset + i * kDirectoryBytes;
        image.directories_.push_back(DataDirectory{*optionalHeader->u32(at), *optionalHeader->u32(at + 4)});
    }

    if (sectionCount > kMaxSections) return refuse(error, "the header claims " + std::to_string(sectionCount) + " sections");
    const std::uint64_t table = optional + optionalBytes;
    if (!file.contains(table, std::uint64_t{sectionCount} * kSectionHeaderBytes))
        return refuse(error, "the section table (" + std::to_string(sectionCount) + " sections) runs past the end of the file");
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::uint64_t at = table + std::uint64_t{i} * kSectionHeaderBytes;
        Section section;
        // A name that fills all eight bytes has no NUL, so the length has to end the loop too.
        for (std::uint64_t c = 0; c < 8 && *file.u8(at + c) != 0; ++c) section.name.push_back(static_cast<char>(*file.u8(at + c)));
        section.virtualSize = *file.u32(at + 8);
        section.virtualAddress = *file.u32(at + 12);
        section.rawSize = *file.u32(at + 16);
        section.rawOffset = *file.u32(at + 20);
        image.sections_.push_back(section);
    }
    return image;
}

// The export and import readers take an RVA of zero as absent, so a missing slot and a zeroed one
// look the same to them.
DataDirectory PeImage::directory(Directory which) const {
    const auto index = static_cast<std::size_t>(which);
    return index < directories_.size() ? directories_[index] : DataDirectory{};
}

std::optional<ByteView> PeImage::rest(std::uint32_t rva) const {
    for (const Section& section : sections_) {
        // The first test keeps the subtraction from wrapping. The raw size decides, not the
        // virtual size, because memory beyond the raw data has no bytes in the file.
        if (rva < section.virtualAddress || rva - section.virtualAddress >= section.rawSize) continue;
        const std::uint32_t into = rva - section.virtualAddress;
        // In the fixture, RVA 0x1040 is 0x40 into the section: file offset 0x240, with 0x7c0 bytes
        // left. If the section's raw data runs past the end of the file the result is empty, even
        // when the RVA's own byte exists.
        return file_.slice(std::uint64_t{section.rawOffset} + into, section.rawSize - into);
    }
    return std::nullopt;
}

// A count of zero still needs an RVA inside a section's raw data.
std::optional<ByteView> PeImage::at(std::uint32_t rva, std::uint64_t count) const {
    const auto tail = rest(rva);
    if (!tail) return std::nullopt;
    return tail->slice(0, count);
}

}  // namespace pecheck
