/*
 * Holds the table that ties each skin number to its file name and embedded image, and looks
 * entries up by number.
 */
#include "skin/SkinCatalogue.h"

#include "resources/EmbeddedSkins.h"

// Rows must stay in number order without gaps, because skinEntry goes by position and does not
// read the number.
extern const SkinEntry SkinCatalogue[kSkinCount] = {
    {1, "aero", kSkinAero},
    {2, "asus", kSkinAsus},
    {3, "black", kSkinBlack},
    {4, "compact", kSkinCompact},
    {5, "darkroyale", kSkinDarkroyale},
    {6, "dogmax", kSkinDogmax},
    {7, "elegance", kSkinElegance},
    {8, "enjoy", kSkinEnjoy},
    {9, "gem", kSkinGem},
    {10, "hlong", kSkinHlong},
    {11, "homestead", kSkinHomestead},
    {12, "insomnia", kSkinInsomnia},
    {13, "itunes", kSkinItunes},
    {14, "longhorn", kSkinLonghorn},
    {15, "office2007", kSkinOffice2007},
    {16, "ouframe", kSkinOuframe},
    {17, "pixos", kSkinPixos},
    {18, "qq2008", kSkinQq2008},
    {19, "royale", kSkinRoyale},
    {20, "storm", kSkinStorm},
    {21, "vista", kSkinVista},
    {22, "wish", kSkinWish},
    {23, "xmp", kSkinXmp},
};

// Expects 1 to kSkinCount: 1 gives index 0, aero, and 23 gives index 22, xmp. attachSkin replaces
// other numbers before it calls.
const SkinEntry& skinEntry(int number) { return SkinCatalogue[number - 1]; }
