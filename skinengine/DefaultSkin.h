#pragma once
// The skin that SkinH_Attach uses: built into the engine, needing no file.
#include "skinengine/SkinModel.h"

extern const Skin kDefaultSkin;
