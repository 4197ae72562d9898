#pragma once
// The steps a scenario can take. Each handler receives the words after its keywords.
#include "tests/e2e/driver/Scenario.h"
#include "tests/e2e/driver/Session.h"

Outcome runStep(Session& session, const Step& step);

// The program's process and its top-level windows (ProcessCommands.cpp).
Outcome startProgram(Session& session, const Words& args);
Outcome closeWindow(Session& session, const Words& args);
Outcome expectExit(Session& session, const Words& args);
Outcome expectWindow(Session& session, const Words& args);
Outcome expectNoWindow(Session& session, const Words& args);
Outcome expectModal(Session& session, const Words& args);
Outcome takeScreenshot(Session& session, const Words& args);

// Controls found by designer name (ControlCommands.cpp).
Outcome clickControl(Session& session, const Words& args);
Outcome expectState(Session& session, const std::wstring& state, const Words& args);
Outcome expectText(Session& session, const Words& args);
Outcome expectRect(Session& session, const Words& args);
Outcome expectPixel(Session& session, const Words& args);

// Message boxes (MessageCommands.cpp).
Outcome expectMessage(Session& session, const Words& args);
Outcome expectNoMessage(Session& session, const Words& args);
Outcome confirmMessage(Session& session, const Words& args);

// Files (FileCommands.cpp).
Outcome putFile(Session& session, const Words& args);
Outcome rememberFile(Session& session, const Words& args);
Outcome expectUnchanged(Session& session, const Words& args);
Outcome expectSame(Session& session, const Words& args);
Outcome expectMissing(Session& session, const Words& args);
Outcome expectPresent(Session& session, const Words& args);

// A window as a whole: keys, its frame, its place, the keyboard focus (WindowCommands.cpp).
Outcome pressKey(Session& session, const Words& args);
Outcome clickFrame(Session& session, const Words& args);
Outcome moveWindow(Session& session, const Words& args);
Outcome expectPlace(Session& session, const Words& args);
Outcome expectFocus(Session& session, const Words& args);
Outcome expectNoFocus(Session& session, const Words& args);

// What the screen shows over a control (PictureCommands.cpp).
Outcome takeSnapshot(Session& session, const Words& args);
Outcome expectSamePicture(Session& session, const Words& args);
Outcome expectChangedPicture(Session& session, const Words& args);
Outcome expectPlain(Session& session, const Words& args);
Outcome expectNotPlain(Session& session, const Words& args);

// Fault scenarios (FaultCommands.cpp).
Outcome startProgramLimited(Session& session, const Words& args);
Outcome expectBackground(Session& session, const Words& args);
