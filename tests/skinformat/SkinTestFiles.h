#pragma once
// Shared by the skin format tests: where the sources and the compiled skins are, and a reading
// of a source that does not go through the compiler, so the tests compare the compiler's
// output against the text itself.
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "skinengine/SkinModel.h"

// The 23 skins the program carries.
extern const std::vector<std::string> kSkinNames;

std::string skinSourcePath(const std::string& name);
std::string compiledSkinPath(const std::string& name);

std::vector<uint8_t> readBytes(const std::string& path);
std::string readText(const std::string& path);

// KEY -> VALUE for each setting line of a skin source, comments and blank lines left out.
std::map<std::string, std::string> sourceSettings(const std::string& text);

// "#RRGGBB" as COLORREF 0x00BBGGRR.
SkinColour colourFromHex(const std::string& hex);

// The skin compiled from name's source, read with readSkin; fails the test if refused.
Skin compiledSkin(const std::string& name);
