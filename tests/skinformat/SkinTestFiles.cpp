/*
 * Locates skin sources and compiled skins under two build-time directories, loads them, and parses
 * a source independently of the compiler. Tests compare sourceSettings and colourFromHex, which
 * work on the text, with what readSkin makes of the compiled bytes.
 */
#include "tests/skinformat/SkinTestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "skinengine/SkinReader.h"

const std::vector<std::string> kSkinNames = {
    "aero",     "asus",      "black",    "compact", "darkroyale", "dogmax", "elegance", "enjoy",
    "gem",      "hlong",     "homestead", "insomnia", "itunes",    "longhorn", "office2007", "ouframe",
    "pixos",    "qq2008",    "royale",   "storm",   "vista",      "wish",   "xmp"};

std::string skinSourcePath(const std::string& name) {
    return std::string(SKIN_SOURCE_DIR) + "/" + name + ".skin";
}

std::string compiledSkinPath(const std::string& name) {
    return std::string(SKIN_COMPILED_DIR) + "/" + name + ".she";
}

std::vector<uint8_t> readBytes(const std::string& path) {
    // A file that cannot be opened yields an empty vector, not an error, so a wrong path only
    // shows in the caller's checks.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> sourceSettings(const std::string& text) {
    std::map<std::string, std::string> settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, value;
        // The extraction fails on a blank line, so key[0] is read only when key has a character.
        // Only the first word is tested for '#', which keeps a line like "text #112233".
        if (!(words >> key) || key[0] == '#') continue;
        words >> value;
        settings[key] = value;
    }
    return settings;
}

SkinColour colourFromHex(const std::string& hex) {
    // substr(1) drops the '#'. "#112233" parses to 0x112233 and returns as 0x00332211.
    const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
    const SkinColour r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r | (g << 8) | (b << 16);
}

Skin compiledSkin(const std::string& name) {
    const std::vector<uint8_t> bytes = readBytes(compiledSkinPath(name));
    Skin skin{};
    EXPECT_TRUE(readSkin(bytes.data(), static_cast<uint32_t>(bytes.size()), skin)) << name << ".she refused";
    return skin;
}
