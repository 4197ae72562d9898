#pragma once
// The engine's process-wide state: the skin in use and the GDI objects made from it.
#include <windows.h>

#include "skinengine/SkinModel.h"

// The skin the windows are drawn with, or null before the first successful attach.
const Skin* currentSkin();

// The solid brush of the skin's window background (valid while a skin is attached).
HBRUSH backgroundBrush();

// Makes skin the current one and skins every window of the calling thread, now and later.
// False, with nothing changed, when the engine cannot take it (out of resources).
bool attachToThread(const Skin& skin);

// Called by the DLL entry point.
void engineProcessAttach(HINSTANCE module);
void engineProcessDetach(bool unloading);
// A thread of the process ends: what the engine kept for it is given back.
void engineThreadDetach();
