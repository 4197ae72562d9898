/*
 * Declares the skin images by name, so that the skin catalogue can refer to them while their data
 * is defined elsewhere. A new skin needs a declaration here, a row in SkinCatalogue and a matching
 * kSkinCount.
 */
#pragma once
// The skin images, compiled from resources/skins at build time and carried in the program.
#include "platform/EmbeddedImage.h"

// Without extern, a const object at namespace scope would be private to each source file.
extern const EmbeddedImage kSkinAero;
extern const EmbeddedImage kSkinAsus;
extern const EmbeddedImage kSkinBlack;
extern const EmbeddedImage kSkinCompact;
extern const EmbeddedImage kSkinDarkroyale;
extern const EmbeddedImage kSkinDogmax;
extern const EmbeddedImage kSkinElegance;
extern const EmbeddedImage kSkinEnjoy;
extern const EmbeddedImage kSkinGem;
extern const EmbeddedImage kSkinHlong;
extern const EmbeddedImage kSkinHomestead;
extern const EmbeddedImage kSkinInsomnia;
extern const EmbeddedImage kSkinItunes;
extern const EmbeddedImage kSkinLonghorn;
extern const EmbeddedImage kSkinOffice2007;
extern const EmbeddedImage kSkinOuframe;
extern const EmbeddedImage kSkinPixos;
extern const EmbeddedImage kSkinQq2008;
extern const EmbeddedImage kSkinRoyale;
extern const EmbeddedImage kSkinStorm;
extern const EmbeddedImage kSkinVista;
extern const EmbeddedImage kSkinWish;
extern const EmbeddedImage kSkinXmp;
