#pragma once

// The program's entry routine: installs the skin engine, opens MainWindow, runs the event
// loop and ends the process with exit code 0. Never returns.
[[noreturn]] void programMain();
