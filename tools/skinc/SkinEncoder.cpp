/*
 * Lays a parsed skin out as a byte image: header first, then each field at its table offset past
 * the header. Nothing here checks bounds, so the source length must already cover every offset
 * written.
 */
#include "tools/skinc/SkinEncoder.h"

namespace {

// Low byte first: 0x0102 is stored as 02 01.
void putU16(std::vector<uint8_t>& bytes, uint32_t at, uint16_t v) {
    bytes[at] = static_cast<uint8_t>(v);
    bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}

void putU32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t v) {
    for (uint32_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> encodeSkin(const SkinSource& source) {
    // Zero-filled, so that whatever the fields leave is already the padding.
    std::vector<uint8_t> bytes(source.length, 0);
    for (uint32_t i = 0; i < sizeof(kSkinMagic); ++i) bytes[kSkinHeaderMagicAt + i] = kSkinMagic[i];
    putU16(bytes, kSkinHeaderVersionAt, kSkinVersion);
    putU16(bytes, kSkinHeaderReservedAt, 0);
    putU32(bytes, kSkinHeaderFileLengthAt, source.length);
    putU32(bytes, kSkinHeaderPayloadLengthAt, kSkinPayloadLength);
    for (uint32_t i = 0; i < kSkinFieldCount; ++i) {
        const SkinField& field = kSkinFields[i];
        const uint32_t at = kSkinHeaderSize + field.at;
        const uint32_t v = source.values[i];
        // Colours go red first, unlike the low-byte-first header integers: 0x112233 becomes 11 22
        // 33. A metric keeps only its low byte, so it must not exceed 255.
        if (field.kind == kSkinFieldColour) {
            bytes[at] = static_cast<uint8_t>(v >> 16);     // R
            bytes[at + 1] = static_cast<uint8_t>(v >> 8);  // G
            bytes[at + 2] = static_cast<uint8_t>(v);       // B
        } else {
            bytes[at] = static_cast<uint8_t>(v);
        }
    }
    return bytes;
}
