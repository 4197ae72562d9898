// The .she reader against the 23 compiled skins and against damaged copies of one of them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "skinengine/SkinLayout.h"
#include "skinengine/SkinReader.h"
#include "tests/skinformat/SkinTestFiles.h"

namespace {

void putU16(std::vector<uint8_t>& b, uint32_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void putU32(std::vector<uint8_t>& b, uint32_t at, uint32_t v) {
    for (uint32_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A Skin whose every byte is a pattern that no successful read leaves behind (a read writes
// colours with a zero top byte), to see whether a refused read touched it.
Skin sentinelSkin() {
    Skin s;
    std::memset(&s, 0xA5, sizeof s);
    return s;
}

bool read(const std::vector<uint8_t>& bytes, Skin& out) {
    return readSkin(bytes.data(), static_cast<uint32_t>(bytes.size()), out);
}

const SkinField& fieldNamed(const char* key) {
    for (const SkinField& f : kSkinFields)
        if (std::strcmp(f.key, key) == 0) return f;
    ADD_FAILURE() << "no field " << key;
    return kSkinFields[0];
}

uint32_t fileOffsetOf(const char* key) {
    return kSkinHeaderSize + fieldNamed(key).at;
}

// ---- The compiled skins --------------------------------------------------------------------

struct Probe {
    const char* key;
    std::function<uint32_t(const Skin&)> get;
    bool colour;
};

// Fields from each part of the struct, including the ones inside the face arrays, where a row
// pointing at the wrong index or the wrong state would otherwise go unseen.
const std::vector<Probe>& probes() {
    static const std::vector<Probe> rows = {
        {"frame.outer", [](const Skin& s) { return s.frameOuter; }, true},
        {"frame.width", [](const Skin& s) { return uint32_t{s.frameWidth}; }, false},
        {"caption.height", [](const Skin& s) { return uint32_t{s.captionHeight}; }, false},
        {"caption.active.top", [](const Skin& s) { return s.captionActive.top; }, true},
        {"caption.inactive.bottom", [](const Skin& s) { return s.captionInactive.bottom; }, true},
        {"caption.text.active", [](const Skin& s) { return s.captionTextActive; }, true},
        {"caption.button.pressed.border", [](const Skin& s) { return s.captionButton[kFacePressed].border; }, true},
        {"caption.close.hot.top", [](const Skin& s) { return s.closeButton[kFaceHot].fill.top; }, true},
        {"window.background", [](const Skin& s) { return s.windowBackground; }, true},
        {"text", [](const Skin& s) { return s.text; }, true},
        {"text.disabled", [](const Skin& s) { return s.disabledText; }, true},
        {"button.normal.top", [](const Skin& s) { return s.button[kFaceNormal].fill.top; }, true},
        {"button.hot.border", [](const Skin& s) { return s.button[kFaceHot].border; }, true},
        {"button.pressed.bottom", [](const Skin& s) { return s.button[kFacePressed].fill.bottom; }, true},
        {"button.disabled.text", [](const Skin& s) { return s.button[kFaceDisabled].text; }, true},
        {"button.corner.radius", [](const Skin& s) { return uint32_t{s.buttonCornerRadius}; }, false},
        {"mark.fill.disabled", [](const Skin& s) { return s.markFillDisabled; }, true},
        {"mark.radio", [](const Skin& s) { return s.radioMark; }, true},
        {"mark.size", [](const Skin& s) { return uint32_t{s.markSize}; }, false},
        {"group.text", [](const Skin& s) { return s.groupText; }, true},
    };
    return rows;
}

TEST(CompiledSkins, EachIsExactlyItsSourceLengthAndCarriesItsSourceValues) {
    ASSERT_EQ(kSkinNames.size(), 23u);
    for (const std::string& name : kSkinNames) {
        SCOPED_TRACE(name);
        const auto settings = sourceSettings(readText(skinSourcePath(name)));
        const std::vector<uint8_t> bytes = readBytes(compiledSkinPath(name));
        ASSERT_EQ(bytes.size(), std::stoul(settings.at("length")));

        Skin skin{};
        ASSERT_TRUE(read(bytes, skin));
        EXPECT_EQ(skin.version, 1);
        for (const Probe& p : probes()) {
            const std::string& value = settings.at(p.key);
            const uint32_t expected = p.colour ? colourFromHex(value) : static_cast<uint32_t>(std::stoul(value));
            EXPECT_EQ(p.get(skin), expected) << p.key;
        }
    }
}

// The offsets FORMAT.md gives, checked on a file byte by byte, so that the document and the
// code cannot part.
TEST(SkinFormat, FieldsSitAtTheDocumentedOffsetsWithColoursInRgbOrder) {
    std::vector<uint8_t> bytes = readBytes(compiledSkinPath("asus"));
    ASSERT_GE(bytes.size(), 218u);
    EXPECT_EQ(std::memcmp(bytes.data(), ".SHE", 4), 0);
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), 1);
    bytes[22] = 7;     // frame.width
    bytes[23] = 33;    // caption.height
    bytes[141] = 0x11; // text: R, G, B
    bytes[142] = 0x22;
    bytes[143] = 0x33;
    bytes[195] = 8;    // button.corner.radius
    bytes[211] = 16;   // mark.size
    bytes[215] = 0xC0; // group.text
    bytes[216] = 0xFF;
    bytes[217] = 0xEE;
    Skin skin{};
    ASSERT_TRUE(read(bytes, skin));
    EXPECT_EQ(skin.frameWidth, 7);
    EXPECT_EQ(skin.captionHeight, 33);
    EXPECT_EQ(skin.text, 0x00332211u);
    EXPECT_EQ(skin.buttonCornerRadius, 8);
    EXPECT_EQ(skin.markSize, 16);
    EXPECT_EQ(skin.groupText, 0x00EEFFC0u);
    EXPECT_EQ(kSkinMinFileLength, 218u);
}

// ---- Damaged files -------------------------------------------------------------------------

struct Damage {
    std::string label;
    std::function<void(std::vector<uint8_t>&)> apply;
};

std::function<void(std::vector<uint8_t>&)> setByte(uint32_t at, uint8_t v) {
    return [=](std::vector<uint8_t>& b) { b[at] = v; };
}

std::function<void(std::vector<uint8_t>&)> setU16At(uint32_t at, uint16_t v) {
    return [=](std::vector<uint8_t>& b) { putU16(b, at, v); };
}

std::function<void(std::vector<uint8_t>&)> setU32At(uint32_t at, uint32_t v) {
    return [=](std::vector<uint8_t>& b) { putU32(b, at, v); };
}

// Every place a field starts or ends, in the header and the payload.
std::vector<uint32_t> fieldBoundaries() {
    std::vector<uint32_t> cuts = {0, 1, kSkinHeaderVersionAt, kSkinHeaderReservedAt, kSkinHeaderFileLengthAt,
                                  kSkinHeaderPayloadLengthAt, kSkinHeaderSize};
    for (const SkinField& f : kSkinFields) cuts.push_back(kSkinHeaderSize + f.at + skinFieldSize(f.kind));
    return cuts;
}

std::vector<Damage> damages(uint32_t fileSize) {
    std::vector<Damage> rows = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"magic in lower case .she", [](std::vector<uint8_t>& b) { std::memcpy(b.data(), ".she", 4); }},
        {"magic MZ of a program", [](std::vector<uint8_t>& b) { std::memcpy(b.data(), "MZ\x90\x00", 4); }},
        {"magic without its dot", [](std::vector<uint8_t>& b) { std::memcpy(b.data(), "SHE\x00", 4); }},
        {"magic last byte changed", setByte(3, 'F')},
        {"version 0", setU16At(kSkinHeaderVersionAt, 0)},
        {"version 2", setU16At(kSkinHeaderVersionAt, 2)},
        {"version 0x0100 (byte-swapped 1)", setU16At(kSkinHeaderVersionAt, 0x0100)},
        {"version 0xFFFF", setU16At(kSkinHeaderVersionAt, 0xFFFF)},
        {"reserved not zero", setU16At(kSkinHeaderReservedAt, 1)},
        {"file length one more than the file", setU32At(kSkinHeaderFileLengthAt, fileSize + 1)},
        {"file length one less than the file", setU32At(kSkinHeaderFileLengthAt, fileSize - 1)},
        {"file length zero", setU32At(kSkinHeaderFileLengthAt, 0)},
        {"file length 0xFFFFFFFF", setU32At(kSkinHeaderFileLengthAt, 0xFFFFFFFFu)},
        {"payload length too long by one", setU32At(kSkinHeaderPayloadLengthAt, kSkinPayloadLength + 1)},
        {"payload length too short by one", setU32At(kSkinHeaderPayloadLengthAt, kSkinPayloadLength - 1)},
        {"payload length zero", setU32At(kSkinHeaderPayloadLengthAt, 0)},
        {"payload length past the end of the file", setU32At(kSkinHeaderPayloadLengthAt, fileSize)},
        {"payload length 0xFFFFFFFF", setU32At(kSkinHeaderPayloadLengthAt, 0xFFFFFFFFu)},
        {"first padding byte not zero", setByte(kSkinMinFileLength, 1)},
        {"last padding byte not zero", setByte(fileSize - 1, 0x80)},
        {"one byte appended", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"one byte appended, file length agreeing",
         [](std::vector<uint8_t>& b) {
             b.push_back(1);
             putU32(b, kSkinHeaderFileLengthAt, static_cast<uint32_t>(b.size()));
         }},
        {"over the size cap, file length agreeing",
         [](std::vector<uint8_t>& b) {
             b.resize(SKIN_FILE_MAX_SIZE + 1, 0);
             putU32(b, kSkinHeaderFileLengthAt, SKIN_FILE_MAX_SIZE + 1);
         }},
    };
    // Each metric just outside its range, and at the far end of the byte.
    for (const SkinField& f : kSkinFields) {
        if (f.kind != kSkinFieldMetric) continue;
        const uint32_t at = kSkinHeaderSize + f.at;
        if (f.min > 0) rows.push_back({std::string(f.key) + " below its range", setByte(at, f.min - 1)});
        rows.push_back({std::string(f.key) + " above its range", setByte(at, f.max + 1)});
        rows.push_back({std::string(f.key) + " 255", setByte(at, 255)});
    }
    rows.push_back({"mark.size 0", setByte(fileOffsetOf("mark.size"), 0)});
    // Cut short at every boundary: once as a copy cut short (the header still claims the full
    // length), once with the header rewritten to agree, so that the field reads' own bounds
    // checks are what must refuse it.
    for (uint32_t cut : fieldBoundaries()) {
        rows.push_back({"cut at " + std::to_string(cut), [cut](std::vector<uint8_t>& b) { b.resize(cut); }});
        // Cut at the end of the payload and agreeing is the smallest good file, not damage.
        if (cut < kSkinHeaderFileLengthAt + 4 || cut == kSkinMinFileLength) continue;
        rows.push_back({"cut at " + std::to_string(cut) + ", file length agreeing", [cut](std::vector<uint8_t>& b) {
                            b.resize(cut);
                            putU32(b, kSkinHeaderFileLengthAt, cut);
                        }});
    }
    rows.push_back({"cut one byte short of the end", [](std::vector<uint8_t>& b) { b.pop_back(); }});
    return rows;
}

TEST(SkinReader, RefusesEveryDamagedFileAndLeavesOutUntouched) {
    const std::vector<uint8_t> good = readBytes(compiledSkinPath("asus"));
    ASSERT_GT(good.size(), kSkinMinFileLength + 1);
    {
        Skin out = sentinelSkin();
        ASSERT_TRUE(read(good, out)) << "the undamaged file must be accepted, or every row below proves nothing";
    }
    const Skin untouched = sentinelSkin();
    for (const Damage& d : damages(static_cast<uint32_t>(good.size()))) {
        SCOPED_TRACE(d.label);
        std::vector<uint8_t> bytes = good;
        d.apply(bytes);
        ASSERT_NE(bytes, good);
        Skin out = sentinelSkin();
        EXPECT_FALSE(read(bytes, out));
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << "out was written";
    }
}

TEST(SkinReader, RefusesNullDataAndSizesThatDoNotMatchTheBuffer) {
    const std::vector<uint8_t> good = readBytes(compiledSkinPath("asus"));
    const Skin untouched = sentinelSkin();
    Skin out = sentinelSkin();
    EXPECT_FALSE(readSkin(nullptr, 0, out));
    EXPECT_FALSE(readSkin(nullptr, static_cast<uint32_t>(good.size()), out));
    // A caller passing fewer bytes than the file has: the header's length no longer agrees.
    EXPECT_FALSE(readSkin(good.data(), static_cast<uint32_t>(good.size() - 1), out));
    EXPECT_FALSE(readSkin(good.data(), kSkinMinFileLength, out));
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
}

// The limits themselves are accepted: the smallest file (no padding), a file of exactly the
// cap, and every metric at each end of its range.
TEST(SkinReader, AcceptsTheEdgesOfWhatIsAllowed) {
    const std::vector<uint8_t> good = readBytes(compiledSkinPath("asus"));
    Skin out{};

    std::vector<uint8_t> smallest(good.begin(), good.begin() + kSkinMinFileLength);
    putU32(smallest, kSkinHeaderFileLengthAt, kSkinMinFileLength);
    EXPECT_TRUE(read(smallest, out)) << "no padding";

    std::vector<uint8_t> largest = good;
    largest.resize(SKIN_FILE_MAX_SIZE, 0);
    putU32(largest, kSkinHeaderFileLengthAt, SKIN_FILE_MAX_SIZE);
    EXPECT_TRUE(read(largest, out)) << "exactly the cap";

    for (const SkinField& f : kSkinFields) {
        if (f.kind != kSkinFieldMetric) continue;
        for (uint8_t v : {f.min, f.max}) {
            SCOPED_TRACE(std::string(f.key) + " = " + std::to_string(v));
            std::vector<uint8_t> bytes = good;
            bytes[kSkinHeaderSize + f.at] = v;
            out = Skin{};
            ASSERT_TRUE(read(bytes, out));
            EXPECT_EQ(reinterpret_cast<const uint8_t*>(&out)[f.member], v);
        }
    }
}

}  // namespace
