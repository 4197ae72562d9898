#pragma once
// Lays a parsed skin source out as the bytes of a .she file (skinengine/FORMAT.md).
#include <stdint.h>

#include <vector>

#include "tools/skinc/SkinSource.h"

// Exactly source.length bytes; source comes from parseSkinSource, so its values are in range
// and its length holds the content.
std::vector<uint8_t> encodeSkin(const SkinSource& source);
