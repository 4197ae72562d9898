#pragma once
// Reads a .she skin file into a Skin (SkinModel.h). Portable and freestanding, so that it
// builds into SkinH_EL.dll (no C runtime) and natively for the tests and the fuzz target.
#include <stdint.h>

#include "skinengine/SkinModel.h"

// The largest skin file the engine accepts.
#define SKIN_FILE_MAX_SIZE (1024u * 1024u)

// Fills out from the size bytes at data, all or nothing: on false, out is left untouched.
// A damaged, truncated, oversized or foreign file is refused.
bool readSkin(const uint8_t* data, uint32_t size, Skin& out);
