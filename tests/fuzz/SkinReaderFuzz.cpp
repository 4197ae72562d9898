// libFuzzer target for the .she reader. Beyond not crashing under the sanitizers, every input
// must either be refused with out left exactly as it was, or be accepted with every metric
// inside the range the painter relies on and every colour a COLORREF (top byte zero).
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "skinengine/SkinLayout.h"
#include "skinengine/SkinReader.h"

namespace {

bool inRange(uint8_t v, uint8_t lo, uint8_t hi) {
    return v >= lo && v <= hi;
}

// The painter's contract from SkinModel.h, written out rather than taken from the layout
// table, so that a table row with a widened range is caught too.
bool withinContract(const Skin& s) {
    return s.version == kSkinVersion && inRange(s.frameWidth, 1, 8) && inRange(s.captionHeight, 18, 40) &&
           inRange(s.buttonCornerRadius, 0, 8) && inRange(s.markSize, 11, 16);
}

bool coloursAreColorrefs(const Skin& s) {
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&s);
    for (const SkinField& f : kSkinFields) {
        if (f.kind != kSkinFieldColour) continue;
        SkinColour c;
        memcpy(&c, base + f.member, sizeof c);
        if ((c & 0xFF000000u) != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0xFFFFFFFFu) return 0;
    Skin before;
    memset(&before, 0xA5, sizeof before);
    Skin out = before;
    const bool accepted = readSkin(data, static_cast<uint32_t>(size), out);
    if (!accepted) {
        if (memcmp(&out, &before, sizeof out) != 0) __builtin_trap();  // a refusal wrote to out
        return 0;
    }
    if (size < kSkinMinFileLength || size > SKIN_FILE_MAX_SIZE) __builtin_trap();
    if (!withinContract(out) || !coloursAreColorrefs(out)) __builtin_trap();
    return 0;
}
