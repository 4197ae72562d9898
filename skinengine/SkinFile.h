#pragma once
// Loads a .she file from disk into a Skin.
#include "skinengine/SkinModel.h"

// skinPath is a code-page-936 byte string. True and out filled when the file exists, is no
// larger than SKIN_FILE_MAX_SIZE and is a skin the reader accepts; otherwise out is untouched.
bool loadSkinFile(const char* skinPath, Skin& out);
