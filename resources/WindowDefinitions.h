#pragma once
// The system's two windows, as stored definitions.
#include "platform/WindowDefinition.h"

extern const WindowDefinition MainWindow;
extern const WindowDefinition SpecialFeaturesWindow;

// The program file's own icon, which MainWindow shows too.
inline constexpr int kMainIconResource = 129;
