#include "app/ProgramMain.h"

#include "platform/Platform.h"
#include "resources/WindowDefinitions.h"
#include "skin/SkinEngineInstall.h"

void programMain() {
    installSkinEngine();  // always 0; start-up goes on whether or not the library was written
    loadFirstWindow(MainWindow);
    runEventLoop();
    exitProgram(0);
}
