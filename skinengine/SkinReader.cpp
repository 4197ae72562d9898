// The .she reader (FORMAT.md). Freestanding: it is linked into SkinH_EL.dll, which has no C
// runtime, and natively into the tests and the fuzz target.
#include "skinengine/SkinReader.h"

#include "skinengine/ByteCursor.h"
#include "skinengine/SkinLayout.h"

static_assert(kSkinMinFileLength <= SKIN_FILE_MAX_SIZE, "the cap must leave room for a whole skin");

namespace {

bool readHeader(ByteCursor& in, uint32_t fileSize, uint16_t& version) {
    const uint8_t* magic = in.take(sizeof(kSkinMagic));
    if (!magic) return false;
    for (uint32_t i = 0; i < sizeof(kSkinMagic); ++i)
        if (magic[i] != kSkinMagic[i]) return false;
    version = in.u16();
    const uint16_t reserved = in.u16();
    const uint32_t fileLength = in.u32();
    const uint32_t payloadLength = in.u32();
    // Both lengths must agree with what is really there: a copy cut short, or grown, or a
    // header pasted onto other data is refused before any field is believed.
    return in.ok() && version == kSkinVersion && reserved == 0 && fileLength == fileSize &&
           payloadLength == kSkinPayloadLength;
}

// Fills the members of skin that the rows of kSkinFields name. Metrics outside their range
// are refused rather than clamped: such a file was not written by our compiler.
bool readFields(ByteCursor& in, Skin& skin) {
    uint8_t* base = reinterpret_cast<uint8_t*>(&skin);
    for (const SkinField& field : kSkinFields) {
        if (field.kind == kSkinFieldColour) {
            const uint8_t* rgb = in.take(3);
            if (!rgb) return false;
            *reinterpret_cast<SkinColour*>(base + field.member) =
                static_cast<SkinColour>(rgb[0]) | (static_cast<SkinColour>(rgb[1]) << 8) |
                (static_cast<SkinColour>(rgb[2]) << 16);
        } else {
            const uint8_t value = in.u8();
            if (!in.ok() || value < field.min || value > field.max) return false;
            base[field.member] = value;
        }
    }
    return true;
}

// Whatever follows the payload is padding and must be zero: anything else means the file is
// not one of ours, or was damaged after it was written.
bool paddingIsZero(ByteCursor& in) {
    const uint32_t n = in.remaining();
    const uint8_t* pad = in.take(n);
    if (!pad) return false;
    for (uint32_t i = 0; i < n; ++i)
        if (pad[i] != 0) return false;
    return true;
}

}  // namespace

bool readSkin(const uint8_t* data, uint32_t size, Skin& out) {
    if (!data || size < kSkinMinFileLength || size > SKIN_FILE_MAX_SIZE) return false;
    ByteCursor in(data, size);
    Skin skin{};
    if (!readHeader(in, size, skin.version) || !readFields(in, skin) || !paddingIsZero(in) || !in.ok())
        return false;
    out = skin;
    return true;
}
