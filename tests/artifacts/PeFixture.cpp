/*
 * Builds a PE32 image in a byte vector, writing numbers low byte first at absolute file offsets.
 * It starts from zeros and relies on them for the fields, terminators and padding that it does not
 * write. Headers, exports, imports and resources go into separate ranges, so their order is free,
 * but the RVAs and sizes in one part must match where another part puts its data.
 */
#include "tests/artifacts/PeFixture.h"

namespace pecheck::fixture {

// The checked at() throws std::out_of_range for an offset past the end, so a wrong offset fails at
// once; the wider writers all end up here.
void put8(Bytes& bytes, std::uint32_t offset, std::uint8_t value) { bytes.at(offset) = value; }
void put16(Bytes& bytes, std::uint32_t offset, std::uint16_t value) {
    put8(bytes, offset, static_cast<std::uint8_t>(value));
    put8(bytes, offset + 1, static_cast<std::uint8_t>(value >> 8));
}
void put32(Bytes& bytes, std::uint32_t offset, std::uint32_t value) {
    put16(bytes, offset, static_cast<std::uint16_t>(value));
    put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}
void putText(Bytes& bytes, std::uint32_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) put8(bytes, offset + static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(text[i]));
}

namespace {

void putString(Bytes& bytes, std::uint32_t rva, const std::string& text) {
    putText(bytes, fileOffset(rva), text);
    put8(bytes, fileOffset(rva) + static_cast<std::uint32_t>(text.size()), 0);
}

// The headers are contiguous: file header at 0x44, optional header at 0x58, section table at 0x58
// + 224 = 0x138. The single section header ends at 0x160, below the section's data at 0x200.
void putHeaders(Bytes& bytes) {
    putText(bytes, 0, "MZ");
    put32(bytes, 0x3c, kPeOffset);
    // The explicit length keeps the two NULs, at which a plain C string would stop.
    putText(bytes, kPeOffset, std::string("PE\0\0", 4));
    put16(bytes, kFileHeader, 0x014c);
    put16(bytes, kFileHeader + 2, 1);
    put16(bytes, kFileHeader + 16, kOptionalHeaderBytes);
    put16(bytes, kFileHeader + 18, 0x2102);  // DLL, 32-bit machine, executable
    put16(bytes, kOptionalHeader, 0x010b);
    put32(bytes, kOptionalHeader + 60, kSectionFileOffset);  // SizeOfHeaders
    put16(bytes, kOptionalHeader + 68, 2);                   // GUI
    // Sixteen slots fill the optional header exactly: 96 + 16 * 8 = 224.
    put32(bytes, kDirectoryCountField, 16);
    put32(bytes, kExportDirectorySlot, kExportDirectory);
    put32(bytes, kExportDirectorySlot + 4, 0x100);
    put32(bytes, kImportDirectorySlot, kImportDirectory);
    put32(bytes, kImportDirectorySlot + 4, 60);
    put32(bytes, kResourceDirectorySlot, kResourceDirectory);
    put32(bytes, kResourceDirectorySlot + 4, 0x400);
    putText(bytes, kSectionTable, ".data");
    // Virtual and raw size agree, so each RVA from 0x1000 to 0x17ff has a byte in the file.
    put32(bytes, kSectionTable + 8, kSectionBytes);
    put32(bytes, kSectionTable + 12, kSectionRva);
    put32(bytes, kSectionTable + 16, kSectionBytes);
    put32(bytes, kSectionTable + 20, kSectionFileOffset);
}

// The tables follow the 40-byte directory directly: two addresses at 0x28, two name pointers at
// 0x30, two ordinals at 0x38. A third address slot would therefore read the first name pointer,
// which a test relies on.
void putExports(Bytes& bytes) {
    const std::uint32_t at = fileOffset(kExportDirectory);
    put32(bytes, at + 12, kSectionRva + 0x90);  // the library's name
    put32(bytes, at + 16, 1);                   // ordinal base
    put32(bytes, at + 20, 2);
    put32(bytes, at + 24, 2);
    put32(bytes, at + 28, kExportFunctions);
    put32(bytes, at + 32, kExportNames);
    put32(bytes, at + 36, kExportOrdinals);
    // No code is stored at these two addresses; the export reader just needs them to be nonzero.
    put32(bytes, fileOffset(kExportFunctions), kSectionRva + 0x700);
    put32(bytes, fileOffset(kExportFunctions) + 4, kSectionRva + 0x710);
    put32(bytes, fileOffset(kExportNames), kSectionRva + 0x40);
    put32(bytes, fileOffset(kExportNames) + 4, kSectionRva + 0x50);
    put16(bytes, fileOffset(kExportOrdinals), 0);
    put16(bytes, fileOffset(kExportOrdinals) + 2, 1);
    putString(bytes, kSectionRva + 0x40, "SkinH_Attach");
    putString(bytes, kSectionRva + 0x50, "SkinH_Attach_Ex");
    putString(bytes, kSectionRva + 0x90, "fixture.dll");
}

void putImports(Bytes& bytes) {
    // Two descriptors and the all-zero one that ends the table; only the names matter here.
    put32(bytes, fileOffset(kImportDirectory) + 12, kImportDirectory + 0x80);
    put32(bytes, fileOffset(kImportDirectory) + 16, kImportDirectory + 0xa0);
    put32(bytes, fileOffset(kImportDirectory) + 20 + 12, kImportDirectory + 0x90);
    put32(bytes, fileOffset(kImportDirectory) + 20 + 16, kImportDirectory + 0xa8);
    putString(bytes, kImportDirectory + 0x80, "KERNEL32.dll");
    putString(bytes, kImportDirectory + 0x90, "USER32.dll");
}

// A directory with one entry at offset (inside the resource tree).
void putDirectory(Bytes& bytes, std::uint32_t offset, std::uint32_t id, std::uint32_t target) {
    // The 16-byte directory header keeps its count of ID entries at 14, and the entry follows it.
    // That makes 24 bytes, so directories must lie at least 0x18 apart.
    const std::uint32_t at = fileOffset(kResourceDirectory) + offset;
    put16(bytes, at + 14, 1);
    put32(bytes, at + 16, id);
    put32(bytes, at + 20, target);
}

// The entry sits at an offset in the tree, but the data it describes is given by RVA.
void putDataEntry(Bytes& bytes, std::uint32_t offset, std::uint32_t rva, std::uint32_t size) {
    put32(bytes, fileOffset(kResourceDirectory) + offset, rva);
    put32(bytes, fileOffset(kResourceDirectory) + offset + 4, size);
}

// The tree has three levels: type, ID, language. The high bit of a target marks another directory;
// without it the target is a data entry. The icon's path is type 3 to 0x030, ID 1 to 0x090,
// language 0x409 to the data entry at 0x0f0, and from there to the 40 bytes at kIconImage.
void putResources(Bytes& bytes) {
    constexpr std::uint32_t kSubdirectory = 0x80000000u;
    const std::uint32_t root = fileOffset(kResourceDirectory) + kResourceRoot;
    put16(bytes, root + 14, 3);
    const std::uint32_t types[3][2] = {{3, 0x030}, {14, 0x048}, {16, 0x060}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        put32(bytes, root + 16 + i * 8, types[i][0]);
        put32(bytes, root + 20 + i * 8, types[i][1] | kSubdirectory);
    }
    putDirectory(bytes, 0x030, 1, 0x090 | kSubdirectory);
    putDirectory(bytes, 0x048, 129, kGroupLanguages | kSubdirectory);
    putDirectory(bytes, 0x060, 1, 0x0c0 | kSubdirectory);
    putDirectory(bytes, 0x090, 0x409, kIconDataEntry);
    putDirectory(bytes, kGroupLanguages, 0x409, 0x100);
    putDirectory(bytes, 0x0c0, 0x409, 0x110);
    putDataEntry(bytes, kIconDataEntry, kIconImage, 40);
    putDataEntry(bytes, 0x100, kIconGroup, 20);
    putDataEntry(bytes, 0x110, kVersionBlock, 92);

    // The icon's BITMAPINFOHEADER: 32 wide, 64 high (colour rows and mask), 8 bits.
    put32(bytes, fileOffset(kIconImage), 40);
    put32(bytes, fileOffset(kIconImage) + 4, 32);
    put32(bytes, fileOffset(kIconImage) + 8, 64);
    put16(bytes, fileOffset(kIconImage) + 12, 1);
    put16(bytes, fileOffset(kIconImage) + 14, 8);

    // A 6-byte header and one 14-byte entry make the 20 bytes declared above. The last field must
    // equal the ID under type 3, here 1, or the group names an icon that does not exist.
    const std::uint32_t group = fileOffset(kIconGroup);
    put16(bytes, group + 2, 1);
    put16(bytes, group + 4, 1);
    put8(bytes, group + 6, 32);
    put8(bytes, group + 7, 32);
    put16(bytes, group + 10, 1);
    put16(bytes, group + 12, 8);
    put32(bytes, group + 14, 40);
    put16(bytes, group + 18, 1);

    const std::uint32_t version = fileOffset(kVersionBlock);
    // 92 is the 40 bytes before the fixed part plus its 52. The key ends at 6 + 16 * 2 = 38 with
    // its NUL, and padding to a multiple of 4 gives 40.
    put16(bytes, version, 92);
    put16(bytes, version + 2, 52);
    const std::string key = "VS_VERSION_INFO";
    for (std::uint32_t i = 0; i < key.size(); ++i) put16(bytes, version + 6 + i * 2, static_cast<std::uint8_t>(key[i]));
    put32(bytes, version + 40, 0xfeef04bd);
    put32(bytes, version + 48, 0x00000004);  // file version 0.4
    put32(bytes, version + 52, 0x00010000);  //              .1.0
    put32(bytes, version + 56, 0x00000004);  // product version likewise
    put32(bytes, version + 60, 0x00010000);
}

}  // namespace

Bytes makeFixtureDll() {
    Bytes bytes(kSectionFileOffset + kSectionBytes, 0);
    putHeaders(bytes);
    putExports(bytes);
    putImports(bytes);
    putResources(bytes);
    return bytes;
}

}  // namespace pecheck::fixture
