// A small, well-formed PE32 i386 DLL built in memory for the reader's tests: one section holding
// an export directory (SkinH_Attach, SkinH_Attach_Ex), imports of KERNEL32.dll and USER32.dll,
// and resources (RT_ICON 1, RT_GROUP_ICON 129 naming it as 32x32 at 8 bits, VS_VERSION_INFO
// 0.4.1.0). Tests break one field at a time through the offsets below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pecheck::fixture {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kPeOffset = 0x40;
constexpr std::uint32_t kFileHeader = kPeOffset + 4;
constexpr std::uint32_t kOptionalHeader = kFileHeader + 20;
constexpr std::uint32_t kOptionalHeaderBytes = 224;
constexpr std::uint32_t kSectionTable = kOptionalHeader + kOptionalHeaderBytes;
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kSectionFileOffset = 0x200;
constexpr std::uint32_t kSectionBytes = 0x800;

// RVAs inside the section.
constexpr std::uint32_t kExportDirectory = kSectionRva;
constexpr std::uint32_t kExportFunctions = kSectionRva + 0x28;
constexpr std::uint32_t kExportNames = kSectionRva + 0x30;
constexpr std::uint32_t kExportOrdinals = kSectionRva + 0x38;
constexpr std::uint32_t kImportDirectory = kSectionRva + 0x200;
constexpr std::uint32_t kResourceDirectory = kSectionRva + 0x400;
// Offsets inside the resource tree.
constexpr std::uint32_t kResourceRoot = 0x000;
constexpr std::uint32_t kIconDataEntry = 0x0f0;
constexpr std::uint32_t kGroupLanguages = 0x0a8;
// RVAs of the resources' data.
constexpr std::uint32_t kIconImage = kResourceDirectory + 0x200;
constexpr std::uint32_t kIconGroup = kResourceDirectory + 0x240;
constexpr std::uint32_t kVersionBlock = kResourceDirectory + 0x260;

// The data directories' slots in the optional header.
constexpr std::uint32_t kDirectoryCountField = kOptionalHeader + 92;
constexpr std::uint32_t kExportDirectorySlot = kOptionalHeader + 96;
constexpr std::uint32_t kImportDirectorySlot = kExportDirectorySlot + 8;
constexpr std::uint32_t kResourceDirectorySlot = kExportDirectorySlot + 16;

Bytes makeFixtureDll();

constexpr std::uint32_t fileOffset(std::uint32_t rva) { return rva - kSectionRva + kSectionFileOffset; }
void put8(Bytes& bytes, std::uint32_t offset, std::uint8_t value);
void put16(Bytes& bytes, std::uint32_t offset, std::uint16_t value);
void put32(Bytes& bytes, std::uint32_t offset, std::uint32_t value);
void putText(Bytes& bytes, std::uint32_t offset, const std::string& text);  // without a NUL

}  // namespace pecheck::fixture
