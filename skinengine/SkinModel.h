#pragma once
// The skin as the painter uses it: a plain struct of colours and metrics, filled all or
// nothing by readSkin (SkinReader.h) from a .she file. Freestanding: no C runtime, no
// Windows header, so the reader builds into SkinH_EL.dll and into the native tests alike.
#include <stdint.h>

// Colours are stored as Windows COLORREF values: 0x00BBGGRR.
typedef uint32_t SkinColour;

struct SkinGradient {
    SkinColour top;
    SkinColour bottom;
};

// One state of a push button or of a caption button.
struct SkinFace {
    SkinGradient fill;
    SkinColour border;
    SkinColour text;
};

enum SkinFaceState { kFaceNormal = 0, kFaceHot = 1, kFacePressed = 2, kFaceDisabled = 3, kFaceStateCount = 4 };

struct Skin {
    uint16_t version;

    // Frame and caption (the non-client area).
    SkinColour frameOuter;          // the outermost line of the frame
    SkinColour frameInner;          // the rest of the frame
    uint8_t frameWidth;             // 1..8 pixels
    uint8_t captionHeight;          // 18..40 pixels
    SkinGradient captionActive;
    SkinGradient captionInactive;
    SkinColour captionTextActive;
    SkinColour captionTextInactive;
    SkinFace captionButton[kFaceStateCount];  // minimise (and any other but close); disabled unused
    SkinFace closeButton[kFaceStateCount];    // close: its own faces, so a skin can make it stand out

    // Client area.
    SkinColour windowBackground;
    SkinColour text;                // default text of controls without a colour of their own
    SkinColour disabledText;

    // Push buttons.
    SkinFace button[kFaceStateCount];
    uint8_t buttonCornerRadius;     // 0..8 pixels

    // Check boxes and radio buttons.
    SkinColour markFrame;
    SkinColour markFill;
    SkinColour markFillDisabled;
    SkinColour checkMark;
    SkinColour radioMark;
    uint8_t markSize;               // 11..16 pixels

    // Group boxes.
    SkinColour groupFrame;
    SkinColour groupText;
};
