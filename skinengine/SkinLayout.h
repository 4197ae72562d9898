#pragma once
// The byte layout of a .she file (FORMAT.md), as one table that both the reader
// (SkinReader.cpp) and the skin compiler (tools/skinc) walk, so the two cannot drift apart.
// Freestanding: only <stdint.h>, no objects with constructors, usable inside SkinH_EL.dll.
#include <stdint.h>

#include "skinengine/SkinModel.h"

// ---- Header --------------------------------------------------------------------------------
constexpr uint8_t kSkinMagic[4] = {0x2E, 0x53, 0x48, 0x45};  // ".SHE"
constexpr uint16_t kSkinVersion = 1;

constexpr uint32_t kSkinHeaderMagicAt = 0;          // 4 bytes
constexpr uint32_t kSkinHeaderVersionAt = 4;        // uint16
constexpr uint32_t kSkinHeaderReservedAt = 6;       // uint16, zero
constexpr uint32_t kSkinHeaderFileLengthAt = 8;     // uint32, the whole file
constexpr uint32_t kSkinHeaderPayloadLengthAt = 12; // uint32, kSkinPayloadLength
constexpr uint32_t kSkinHeaderSize = 16;

// ---- Payload fields ------------------------------------------------------------------------
enum SkinFieldKind : uint8_t {
    kSkinFieldColour = 0,  // 3 bytes R, G, B -> SkinColour 0x00BBGGRR
    kSkinFieldMetric = 1,  // 1 byte, unsigned, within [min, max]
};

constexpr uint32_t skinFieldSize(SkinFieldKind kind) {
    return kind == kSkinFieldColour ? 3u : 1u;
}

struct SkinField {
    const char* key;      // the key in a .skin source
    SkinFieldKind kind;
    uint16_t at;          // byte offset from the start of the payload
    uint16_t member;      // byte offset of the destination in Skin
    uint8_t min;          // metrics only: the accepted range, inclusive
    uint8_t max;
};

// Deliberately not constexpr: reached only when a row's kind does not match the size of the
// member it names, which turns the table's constant initialisation into a compile error.
inline void skinLayoutRowKindDoesNotMatchMember() {}

constexpr SkinField skinFieldRow(const char* key, SkinFieldKind kind, uint16_t at, uint32_t member,
                                 uint32_t memberSize, uint8_t min, uint8_t max) {
    if (memberSize != (kind == kSkinFieldColour ? sizeof(SkinColour) : sizeof(uint8_t)))
        skinLayoutRowKindDoesNotMatchMember();
    return SkinField{key, kind, at, static_cast<uint16_t>(member), min, max};
}

#define SKIN_MEMBER(m) __builtin_offsetof(Skin, m), sizeof(static_cast<Skin*>(nullptr)->m)
#define SKIN_COLOUR(key, at, m) skinFieldRow(key, kSkinFieldColour, at, SKIN_MEMBER(m), 0, 0)
#define SKIN_METRIC(key, at, m, lo, hi) skinFieldRow(key, kSkinFieldMetric, at, SKIN_MEMBER(m), lo, hi)
#define SKIN_FACE(prefix, at, m)                                  \
    SKIN_COLOUR(prefix ".top", at, m.fill.top),                   \
    SKIN_COLOUR(prefix ".bottom", at + 3, m.fill.bottom),         \
    SKIN_COLOUR(prefix ".border", at + 6, m.border),              \
    SKIN_COLOUR(prefix ".text", at + 9, m.text)

// The payload in file order. The metric ranges are what the painter relies on: the minimums
// keep every size it divides by or insets with above zero.
constexpr SkinField kSkinFields[] = {
    SKIN_COLOUR("frame.outer", 0, frameOuter),
    SKIN_COLOUR("frame.inner", 3, frameInner),
    SKIN_METRIC("frame.width", 6, frameWidth, 1, 8),
    SKIN_METRIC("caption.height", 7, captionHeight, 18, 40),
    SKIN_COLOUR("caption.active.top", 8, captionActive.top),
    SKIN_COLOUR("caption.active.bottom", 11, captionActive.bottom),
    SKIN_COLOUR("caption.inactive.top", 14, captionInactive.top),
    SKIN_COLOUR("caption.inactive.bottom", 17, captionInactive.bottom),
    SKIN_COLOUR("caption.text.active", 20, captionTextActive),
    SKIN_COLOUR("caption.text.inactive", 23, captionTextInactive),
    SKIN_FACE("caption.button.normal", 26, captionButton[kFaceNormal]),
    SKIN_FACE("caption.button.hot", 38, captionButton[kFaceHot]),
    SKIN_FACE("caption.button.pressed", 50, captionButton[kFacePressed]),
    SKIN_FACE("caption.button.disabled", 62, captionButton[kFaceDisabled]),
    SKIN_FACE("caption.close.normal", 74, closeButton[kFaceNormal]),
    SKIN_FACE("caption.close.hot", 86, closeButton[kFaceHot]),
    SKIN_FACE("caption.close.pressed", 98, closeButton[kFacePressed]),
    SKIN_FACE("caption.close.disabled", 110, closeButton[kFaceDisabled]),
    SKIN_COLOUR("window.background", 122, windowBackground),
    SKIN_COLOUR("text", 125, text),
    SKIN_COLOUR("text.disabled", 128, disabledText),
    SKIN_FACE("button.normal", 131, button[kFaceNormal]),
    SKIN_FACE("button.hot", 143, button[kFaceHot]),
    SKIN_FACE("button.pressed", 155, button[kFacePressed]),
    SKIN_FACE("button.disabled", 167, button[kFaceDisabled]),
    SKIN_METRIC("button.corner.radius", 179, buttonCornerRadius, 0, 8),
    SKIN_COLOUR("mark.frame", 180, markFrame),
    SKIN_COLOUR("mark.fill", 183, markFill),
    SKIN_COLOUR("mark.fill.disabled", 186, markFillDisabled),
    SKIN_COLOUR("mark.check", 189, checkMark),
    SKIN_COLOUR("mark.radio", 192, radioMark),
    SKIN_METRIC("mark.size", 195, markSize, 11, 16),
    SKIN_COLOUR("group.frame", 196, groupFrame),
    SKIN_COLOUR("group.text", 199, groupText),
};

#undef SKIN_FACE
#undef SKIN_METRIC
#undef SKIN_COLOUR
#undef SKIN_MEMBER

constexpr uint32_t kSkinFieldCount = sizeof(kSkinFields) / sizeof(kSkinFields[0]);
constexpr uint32_t kSkinPayloadLength = 202;
constexpr uint32_t kSkinMinFileLength = kSkinHeaderSize + kSkinPayloadLength;

constexpr bool skinKeysEqual(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The offsets written in the rows follow one another with no gap or overlap and end exactly
// at kSkinPayloadLength, every range is non-empty, and no two rows share a key or a
// destination: a row edited by hand cannot leave the compiler and the reader disagreeing.
constexpr bool skinLayoutIsConsistent() {
    uint32_t next = 0;
    for (uint32_t i = 0; i < kSkinFieldCount; ++i) {
        const SkinField& f = kSkinFields[i];
        if (f.at != next || f.min > f.max) return false;
        next += skinFieldSize(f.kind);
        for (uint32_t j = 0; j < i; ++j)
            if (kSkinFields[j].member == f.member || skinKeysEqual(kSkinFields[j].key, f.key)) return false;
    }
    return next == kSkinPayloadLength;
}
static_assert(skinLayoutIsConsistent(), "kSkinFields: offsets contiguous up to kSkinPayloadLength, keys and members unique");
