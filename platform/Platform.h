#pragma once
// The operations that the program's own code asks of its platform: windows and controls,
// message boxes, the event loop, the process exit, special folders, files and the skin engine
// library. No Windows type appears here; platform/win32 implements them for the product and
// the host tests supply a fake that records every call.
#include "platform/EmbeddedImage.h"
#include "platform/Text.h"
#include "platform/WindowDefinition.h"

// Builds the first window from its definition, every control in its initial state, shows it
// (not modal) and returns with it open. Its created event runs once the window exists.
void loadFirstWindow(const WindowDefinition& window);
// Builds a window anew from its definition and shows it; with modal true the other windows
// take no input while it is open and the call returns once it has been closed.
void loadWindow(const WindowDefinition& window, bool modal);
void setVisible(const WindowDefinition& window, const char* control, bool shown);
void setDisabled(const WindowDefinition& window, const char* control, bool disabled);

// A modal message box; style 0 is an OK button alone, no icon. Returns once it is closed.
void showMessage(const Text& text, unsigned style);

// Delivers window events to their handlers and returns when the event loop has ended.
void runEventLoop();
[[noreturn]] void exitProgram(int code);

inline constexpr int systemFolderCode = 10;
inline constexpr int tempFolderCode = 11;
// A new text naming the folder, ending with the path separator; empty when unknown.
Text specialFolder(int code);
// 1 when a file exists at path, else 0.
int fileExists(const Text& path);
// Writes every byte of image to a new file at path. The file appears whole or not at all.
bool writeFile(const Text& path, const EmbeddedImage& image);

// SkinH_Attach_Ex of SkinH_EL.dll, bound at the first call; returns the library's result,
// or -1 when the library or its entry cannot be loaded.
int callSkinAttach(const char* skinPath, const char* password);

// Handlers named by window definitions are supplied by the program's own code.
using Handler = void (*)();
Handler findHandler(const char* name);

// The skin engine library's file name: written into the system directory at start-up and
// bound by the same bare name.
inline constexpr const char* kSkinEngineLibraryName = "SkinH_EL.dll";
