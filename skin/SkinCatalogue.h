#pragma once
// The 23 skins that the program carries, numbered 1 to 23 in ascending byte order of their
// names. Every image starts with ".SHE"; its file is the name followed by ".she".
#include <cstddef>

#include "platform/EmbeddedImage.h"

struct SkinEntry {
    int number;
    const char* name;
    const EmbeddedImage& image;
};

inline constexpr int kSkinCount = 23;
inline constexpr int fallbackSkinNumber = 1;  // "aero"
inline constexpr const char* kSkinFileExtension = ".she";

extern const SkinEntry SkinCatalogue[kSkinCount];

// The row of a skin number from 1 to 23.
const SkinEntry& skinEntry(int number);
