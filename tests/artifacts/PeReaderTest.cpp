// The PE reader and the checks on the in-memory fixture DLL: the whole fixture passes, and each
// damaged copy fails with the reason rather than passing or reading past the end.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/artifacts/Checks.h"
#include "tests/artifacts/PeFixture.h"

namespace pecheck {
namespace {

using namespace fixture;

// In the reverse of the fixture's table order, so a pass also shows that order does not count.
const std::vector<std::string> kExportNamesWanted = {"SkinH_Attach_Ex", "SkinH_Attach"};
// A permitted set, larger than what the fixture imports: the last three are allowed but need not
// be there.
const std::vector<std::string> kSystemLibraries = {"KERNEL32.dll", "USER32.dll", "GDI32.dll", "COMCTL32.dll", "MSIMG32.dll"};

using Check = std::function<CheckResult(ByteView)>;

// Each lambda fixes the wanted values, so checks with different parameters fit one type and can
// stand in the tables below.
const Check kPe32 = [](ByteView file) { return checkPe32I386(file); };
const Check kExports = [](ByteView file) { return checkExportsExactly(file, kExportNamesWanted); };
const Check kImports = [](ByteView file) { return checkImportsOnly(file, kSystemLibraries); };
const Check kIcon = [](ByteView file) { return checkIconGroup(file, 129, 32, 8); };
const Check kVersion = [](ByteView file) { return checkFixedVersions(file, "0.4.1.0"); };

// The view is given the vector's own storage and exact length, so a check sees the end of the data
// where the vector ends.
CheckResult run(const Check& check, const Bytes& bytes) { return check(ByteView(bytes.data(), bytes.size())); }

// One unchanged image serves all rows. The row for exact imports lists the libraries in another
// order and one in lower case, so it also shows that neither matters; the size row expects 0x200 +
// 0x800 = 2560 bytes.
TEST(PeChecks, TheWellFormedFixturePassesEveryCheck) {
    const Bytes dll = makeFixtureDll();
    const struct {
        const char* label;
        Check check;
    } kRows[] = {
        {"PE32 i386", kPe32},
        {"DLL", [](ByteView file) { return checkDllCharacteristic(file, true); }},
        {"GUI", [](ByteView file) { return checkGuiSubsystem(file); }},
        {"exports", kExports},
        {"imports", kImports},
        {"imports exactly", [](ByteView file) { return checkImportsExactly(file, {"user32.dll", "KERNEL32.dll"}); }},
        {"icon group", kIcon},
        {"version", kVersion},
        {"size", [](ByteView file) { return checkSize(file, kSectionFileOffset + kSectionBytes); }},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure; the label tells them
    // apart.
    for (const auto& row : kRows) {
        const CheckResult result = run(row.check, dll);
        EXPECT_TRUE(result.passed) << row.label << ": " << result.found;
    }
}

// The checks tell a wrong file from a right one, not only a broken file from a readable one.
TEST(PeChecks, AReadableFileWithOtherPropertiesFails) {
    // The image is intact, so each failure must come from the values the row asks for. Allowing
    // kernel32.dll covers KERNEL32.dll despite the case, which leaves USER32.dll as the library to
    // report.
    const Bytes dll = makeFixtureDll();
    const struct {
        const char* label;
        Check check;
        const char* expected;
    } kRows[] = {
        {"not a DLL wanted", [](ByteView f) { return checkDllCharacteristic(f, false); }, "(a DLL)"},
        {"fewer libraries allowed", [](ByteView f) { return checkImportsOnly(f, {"kernel32.dll"}); }, "imports USER32.dll beyond"},
        {"a wanted library not imported", [](ByteView f) { return checkImportsExactly(f, {"KERNEL32.dll", "USER32.dll", "GDI32.dll"}); },
         "but not GDI32.dll"},
        {"more libraries than wanted", [](ByteView f) { return checkImportsExactly(f, {"KERNEL32.dll"}); }, "imports USER32.dll beyond"},
        {"a forbidden library", [](ByteView f) { return checkNoImportsMatching(f, {"user*.DLL"}); }, "imports USER32.dll"},
        {"one export missing", [](ByteView f) { return checkExportsExactly(f, {"SkinH_Attach_Ex"}); }, "named SkinH_Attach, SkinH_Attach_Ex"},
        {"another icon group", [](ByteView f) { return checkIconGroup(f, 130, 32, 8); }, "no RT_GROUP_ICON 130"},
        {"another icon size", [](ByteView f) { return checkIconGroup(f, 129, 16, 8); }, "holds 32x32, 8 bits"},
        {"another version", [](ByteView f) { return checkFixedVersions(f, "0.4.2.0"); }, "file version 0.4.1.0"},
        {"another size", [](ByteView f) { return checkSize(f, 704620); }, "2560 bytes, not 704620"},
    };
    for (const auto& row : kRows) {
        const CheckResult result = run(row.check, dll);
        EXPECT_FALSE(result.passed) << row.label;
        // A failure for another reason would also leave passed false, so the text has to name the
        // expected difference.
        EXPECT_NE(result.found.find(row.expected), std::string::npos) << row.label << ": " << result.found;
    }
}

// One row of the damage table: damage changes a fresh fixture in place, in length or content,
// before check runs on the result.
struct DamagedCase {
    const char* label;
    std::function<void(Bytes&)> damage;
    Check check;
    const char* expected;  // part of what the check reports
};

TEST(PeChecks, ADamagedFileFailsWithTheReason) {
    const std::uint32_t exportAt = fileOffset(kExportDirectory);
    const std::uint32_t resourceRoot = fileOffset(kResourceDirectory) + kResourceRoot;
    // An RVA, 0x1800, the first one past the section. The file ends at the same point, since the
    // section is the last thing in it.
    const std::uint32_t sectionEnd = kSectionRva + kSectionBytes;
    // Some rows depend on the fixture's numbers. Ninety section headers need 3600 bytes and
    // overrun the file, yet stay under the cap of 96, which has its own message. A name count of
    // 0x40000000 times 4 is 2^32, which would be 0 in 32 bits. With three functions, the third
    // address slot falls on the first name pointer, 0x1040: not empty and not named. The PE32+ row
    // gets through the parser, which accepts both magics, so its message comes from the check.
    const DamagedCase kRows[] = {
        {"an empty file", [](Bytes& b) { b.clear(); }, kPe32, "too short for a DOS header"},
        {"cut inside the DOS header", [](Bytes& b) { b.resize(0x20); }, kPe32, "DOS header is cut short"},
        {"no MZ", [](Bytes& b) { b[0] = 'X'; }, kPe32, "no MZ signature"},
        {"the PE offset past the end", [](Bytes& b) { put32(b, 0x3c, 0xfffffffe); }, kPe32, "lies past the end of the file"},
        {"a bad PE signature", [](Bytes& b) { b[kPeOffset + 1] = 'X'; }, kPe32, "no PE signature"},
        {"cut inside the file header", [](Bytes& b) { b.resize(kFileHeader + 10); }, kPe32, "file header is cut short"},
        {"cut inside the optional header", [](Bytes& b) { b.resize(kOptionalHeader + 50); }, kPe32, "optional header (224 bytes) is cut short"},
        {"PE32+", [](Bytes& b) { put16(b, kOptionalHeader, 0x020b); }, kPe32, "magic 0x20b"},
        {"another machine", [](Bytes& b) { put16(b, kFileHeader, 0x8664); }, kPe32, "machine 0x8664"},
        {"a section table past the end", [](Bytes& b) { put16(b, kFileHeader + 2, 90); }, kPe32, "section table (90 sections)"},
        {"the export directory past the end", [](Bytes& b) { put32(b, kExportDirectorySlot, 0x7fff0000); }, kExports,
         "export directory at RVA"},
        {"the export directory across the section's end", [=](Bytes& b) { put32(b, kExportDirectorySlot, sectionEnd - 20); }, kExports,
         "export directory at RVA"},
        {"a huge name count", [=](Bytes& b) { put32(b, exportAt + 24, 0x40000000); }, kExports, "export name tables (1073741824 names)"},
        {"a huge function count", [=](Bytes& b) { put32(b, exportAt + 20, 0xffffffff); }, kExports, "export address table"},
        {"a name pointer past the end", [](Bytes& b) { put32(b, fileOffset(kExportNames) + 4, 0x90000000); }, kExports,
         "export name 1 at RVA"},
        {"a name without its NUL at the section's end",
         [=](Bytes& b) {
             put32(b, fileOffset(kExportNames) + 4, sectionEnd - 4);
             // Four letters fill RVAs 0x17fc to 0x17ff, the last bytes of both section and file,
             // so no NUL follows and a read beyond them would leave the buffer.
             putText(b, fileOffset(sectionEnd - 4), "Skin");
         },
         kExports, "export name 1 at RVA"},
        {"an ordinal past the address table", [](Bytes& b) { put16(b, fileOffset(kExportOrdinals) + 2, 7); }, kExports,
         "refers to function 7 of 2"},
        {"a function by ordinal only", [=](Bytes& b) { put32(b, exportAt + 20, 3); }, kExports, "3 functions, 1 by ordinal only"},
        {"imports without their terminator", [=](Bytes& b) { put32(b, kImportDirectorySlot, sectionEnd - 10); }, kImports,
         "no terminating entry"},
        {"an import name past the end", [](Bytes& b) { put32(b, fileOffset(kImportDirectory) + 12, 0xfffffff0); }, kImports,
         "imported library's name at RVA"},
        {"the resource directory past the end", [](Bytes& b) { put32(b, kResourceDirectorySlot, 0x7fff0000); }, kIcon,
         "resource directory at RVA"},
        {"more resource entries than bytes", [=](Bytes& b) { put16(b, resourceRoot + 14, 0xffff); }, kVersion,
         "entries of a resource directory run past"},
        {"a resource directory inside itself", [=](Bytes& b) { put32(b, resourceRoot + 20, 0x80000000u | kResourceRoot); }, kIcon,
         "has the wrong kind"},
        {"resource data past the end", [](Bytes& b) { put32(b, fileOffset(kResourceDirectory) + kIconDataEntry + 4, 0x10000); }, kIcon,
         "lie outside the file"},
        {"an icon group cut short", [](Bytes& b) { put16(b, fileOffset(kIconGroup) + 4, 5); }, kIcon, "claims 5 entries"},
        {"an icon group naming a missing image", [](Bytes& b) { put16(b, fileOffset(kIconGroup) + 18, 2); }, kIcon,
         "that RT_ICON is missing"},
        {"an icon image of another depth", [](Bytes& b) { put16(b, fileOffset(kIconImage) + 14, 4); }, kIcon, "at 4 bits"},
        {"a version block with another key", [](Bytes& b) { put16(b, fileOffset(kVersionBlock) + 6, 'X'); }, kVersion,
         "key is not VS_VERSION_INFO"},
        {"a version block with a bad signature", [](Bytes& b) { put32(b, fileOffset(kVersionBlock) + 40, 0); }, kVersion,
         "wrong signature"},
        {"a version block too short for its fixed part", [](Bytes& b) { put16(b, fileOffset(kVersionBlock) + 2, 20); }, kVersion,
         "no VS_FIXEDFILEINFO"},
    };
    for (const DamagedCase& row : kRows) {
        // Rebuilt for each row, so that one row's damage does not reach the next.
        Bytes bytes = makeFixtureDll();
        // Damage has to come before the copy: rows that shorten the vector leave spare capacity
        // behind in it.
        row.damage(bytes);
        // A copy of exactly the damaged length, so that the sanitizer sees any read beyond it.
        const Bytes exact(bytes.begin(), bytes.end());
        const CheckResult result = run(row.check, exact);
        EXPECT_FALSE(result.passed) << row.label << " passed: " << result.found;
        EXPECT_NE(result.found.find(row.expected), std::string::npos) << row.label << ": " << result.found;
    }
}

// A crafted tree whose directories each list many entries costs the walk only up to its cap.
TEST(PeChecks, AResourceTreeThatMultipliesItsEntriesIsRefused) {
    // Three stored directories stand for many paths: the 40 entries of one level all lead to the
    // same directory of the next, so a full walk would meet 40 + 1600 + 64000 = 65640 entries in
    // about 1 KB of data.
    Bytes bytes = makeFixtureDll();
    constexpr std::uint32_t kEntries = 40;
    // A 16-byte header and 40 entries of 8 bytes make 336. Three of these and a 16-byte data entry
    // come to 1024, exactly the 0x400 bytes declared for the resource directory.
    constexpr std::uint32_t kDirectoryBytes = 16 + kEntries * 8;
    const std::uint32_t base = fileOffset(kResourceDirectory);
    for (std::uint32_t level = 0; level < 3; ++level) {
        const std::uint32_t at = base + level * kDirectoryBytes;
        // Clears the count of named entries, so that the 40 ID entries are the whole directory
        // whatever the fixture had here.
        put16(bytes, at + 12, 0);
        put16(bytes, at + 14, kEntries);
        // Levels 0 and 1 point to the directories at 336 and 672 with the high bit set; level 2
        // points to 1008 without it, which makes the target a data entry.
        const std::uint32_t target = level < 2 ? ((level + 1) * kDirectoryBytes) | 0x80000000u : 3 * kDirectoryBytes;
        for (std::uint32_t i = 0; i < kEntries; ++i) {
            put32(bytes, at + 16 + i * 8, i + 1);
            put32(bytes, at + 20 + i * 8, target);
        }
    }
    // One data entry that all the leaves share.
    put32(bytes, base + 3 * kDirectoryBytes, kIconImage);
    put32(bytes, base + 3 * kDirectoryBytes + 4, 40);
    const CheckResult result = run(kIcon, bytes);
    EXPECT_FALSE(result.passed);
    // The tree has no ID 129, so a failure alone would prove little; the text shows that the cap
    // stopped the walk.
    EXPECT_NE(result.found.find("more than 10000 entries"), std::string::npos) << result.found;
}

// A header that claims more data directories than it holds is read for those it holds.
TEST(PeChecks, ADirectoryCountBeyondTheHeaderIsClamped) {
    Bytes bytes = makeFixtureDll();
    // Clamping to the 16 slots that fit leaves the export slot readable, so the check passes
    // instead of refusing the file.
    put32(bytes, kDirectoryCountField, 0xffffffff);
    const CheckResult result = run(kExports, bytes);
    EXPECT_TRUE(result.passed) << result.found;
}

// An empty run counts as not contained, and one longer than the file has to fail too. The broken
// run shares its first two bytes with the file at offset 1, so a partial match must not pass.
TEST(PeChecks, ContainsFindsTheWholeRunOnly) {
    const Bytes file = {1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        const char* label;
        Bytes inner;
        bool passed;
    } kRows[] = {
        {"at the start", {1, 2, 3}, true},
        {"at the end", {6, 7, 8}, true},
        {"the whole file", file, true},
        {"a broken run", {2, 3, 5}, false},
        {"longer than the file", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {"nothing", {}, false},
    };
    for (const auto& row : kRows) {
        const CheckResult result = checkContains(ByteView(file.data(), file.size()), ByteView(row.inner.data(), row.inner.size()));
        EXPECT_EQ(result.passed, row.passed) << row.label << ": " << result.found;
    }
}

// Runs longer than the head that the search looks for first: the head alone must not be enough.
TEST(PeChecks, ContainsComparesBeyondTheHead) {
    Bytes inner(1000);
    // With i * 7 alone the bytes would repeat every 256 positions. Adding i / 251 shifts the later
    // rounds, so byte 0 is 0 but byte 256 is 1.
    for (std::size_t i = 0; i < inner.size(); ++i) inner[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    Bytes differentTail = inner;
    // One flipped bit leaves the first 900 bytes equal.
    differentTail[900] ^= 1;
    // The file holds the run's head with another tail first, then, in one case, the whole run.
    Bytes file = differentTail;
    // File and run are equally long, so offset 0 is the one place where the run could start, and
    // there byte 900 differs.
    const CheckResult headOnly = checkContains(ByteView(file.data(), file.size()), ByteView(inner.data(), inner.size()));
    EXPECT_FALSE(headOnly.passed) << headOnly.found;
    file.insert(file.end(), inner.begin(), inner.end());
    // A new view is needed, because insert may move the vector's storage.
    const CheckResult whole = checkContains(ByteView(file.data(), file.size()), ByteView(inner.data(), inner.size()));
    EXPECT_TRUE(whole.passed) << whole.found;
    // The whole run starts after the 1000 bytes of the false candidate, so the search has to go on
    // past that one.
    EXPECT_NE(whole.found.find("at offset 1000"), std::string::npos) << whole.found;
}

// The pattern has to cover the whole name: an added .bak or a missing last letter fails. The plus
// signs stand for themselves rather than acting as operators.
TEST(PeChecks, LibraryPatternsIgnoreCaseAndMatchWildcards) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } kRows[] = {
        {"libgcc_s_dw2-1.dll", "libgcc_s_*.dll", true},
        {"LIBGCC_S_SJLJ-1.DLL", "libgcc_s_*.dll", true},
        {"libgcc_s_dw2-1.dll.bak", "libgcc_s_*.dll", false},
        {"libstdc++-6.dll", "libstdc++-6.dll", true},
        {"libstdc++-6.dl", "libstdc++-6.dll", false},
        {"msvcrt.dll", "libwinpthread-1.dll", false},
    };
    for (const auto& row : kRows) EXPECT_EQ(matchesPattern(row.name, row.pattern), row.matches) << row.name << " ~ " << row.pattern;
}

}  // namespace
}  // namespace pecheck
