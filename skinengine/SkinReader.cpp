// Stand-in until the .she reader lands from its own branch: it accepts no file, so
// SkinH_Attach_Ex refuses every skin and leaves the windows as they are.
#include "skinengine/SkinReader.h"

bool readSkin(const uint8_t*, uint32_t, Skin&) { return false; }
