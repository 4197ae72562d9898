#include "skinengine/DefaultSkin.h"

namespace {
// COLORREF order: 0x00BBGGRR.
constexpr SkinColour rgb(unsigned red, unsigned green, unsigned blue) { return red | (green << 8) | (blue << 16); }
}  // namespace

// A calm blue and silver look; constant data, so the engine needs no initialisation for it.
extern const Skin kDefaultSkin = {
    1,                                        // version
    rgb(38, 66, 112), rgb(196, 212, 236), 4, 24,
    {rgb(92, 138, 204), rgb(46, 90, 160)},    // caption, active
    {rgb(176, 190, 212), rgb(148, 164, 190)}, // caption, inactive
    rgb(255, 255, 255), rgb(232, 236, 244),
    {
        {{rgb(112, 156, 216), rgb(66, 112, 182)}, rgb(32, 60, 108), rgb(255, 255, 255)},  // normal
        {{rgb(150, 190, 240), rgb(92, 140, 210)}, rgb(40, 72, 126), rgb(255, 255, 255)},  // hot
        {{rgb(36, 70, 130), rgb(70, 112, 178)}, rgb(20, 40, 80), rgb(255, 255, 255)},     // pressed
        {{rgb(180, 190, 204), rgb(160, 170, 186)}, rgb(120, 130, 146), rgb(220, 224, 230)},
    },
    {
        {{rgb(214, 120, 104), rgb(178, 62, 46)}, rgb(110, 32, 24), rgb(255, 255, 255)},   // close, normal
        {{rgb(240, 134, 112), rgb(214, 70, 50)}, rgb(130, 36, 24), rgb(255, 255, 255)},   // close, hot
        {{rgb(150, 44, 30), rgb(196, 84, 64)}, rgb(90, 20, 12), rgb(255, 255, 255)},      // close, pressed
        {{rgb(180, 190, 204), rgb(160, 170, 186)}, rgb(120, 130, 146), rgb(220, 224, 230)},
    },
    rgb(236, 240, 247), rgb(24, 32, 48), rgb(150, 156, 168),
    {
        {{rgb(255, 255, 255), rgb(216, 226, 240)}, rgb(112, 132, 168), rgb(20, 36, 64)},   // normal
        {{rgb(250, 252, 255), rgb(196, 220, 250)}, rgb(60, 120, 200), rgb(20, 36, 64)},    // hot
        {{rgb(176, 202, 236), rgb(214, 228, 246)}, rgb(44, 92, 170), rgb(10, 24, 52)},     // pressed
        {{rgb(238, 240, 243), rgb(226, 229, 234)}, rgb(184, 190, 200), rgb(150, 156, 168)}, // disabled
    },
    3,
    rgb(96, 120, 160), rgb(255, 255, 255), rgb(228, 230, 236), rgb(30, 110, 60), rgb(40, 90, 180), 13,
    rgb(150, 170, 200), rgb(30, 60, 120),
};
