#pragma once
// The readable source of a skin (resources/skins/NAME.skin) and its parser. One setting a
// line, "KEY VALUE"; lines starting with '#' are comments. Every key of kSkinFields
// (skinengine/SkinLayout.h) must appear exactly once, plus "length N", the exact size of the
// compiled file.
#include <stdint.h>

#include <string>

#include "skinengine/SkinLayout.h"

struct SkinSource {
    uint32_t length = 0;
    // Per row of kSkinFields: a colour as 0xRRGGBB, or a metric.
    uint32_t values[kSkinFieldCount] = {};
};

// Fills out from text, or returns false with a message "line N: ..." in error.
bool parseSkinSource(const std::string& text, SkinSource& out, std::string& error);
