#pragma once
// The skin engine library SkinH_EL.dll, carried inside the program and written out whole.
#include "platform/EmbeddedImage.h"

extern const EmbeddedImage kSkinEngineImage;
