#pragma once
// The kinds of window the engine skins, each with its own skin procedure (WindowSubclass.h).
#include "skinengine/WindowSubclass.h"

// Top-level windows with a caption (the program's windows, dialogs, message boxes): frame,
// caption and caption buttons, background, and the colours of their controls.
extern const SkinKind kFrameSkin;

// BUTTON class: push buttons, check boxes, radio buttons and group boxes (state: ControlState).
extern const SkinKind kButtonSkin;

// STATIC class: text labels (state: ControlState).
extern const SkinKind kLabelSkin;

// Child dialogs: background and the colours of their controls.
extern const SkinKind kContainerSkin;
