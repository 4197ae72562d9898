#include "skin/SkinEngineInstall.h"

#include "platform/Platform.h"
#include "resources/SkinEngineImage.h"

int installSkinEngine() {
    Text path;
    {
        const Text folder = specialFolder(systemFolderCode);  // used as returned, even when empty
        path = folder + kSkinEngineLibraryName;
    }
    // The name alone decides: a file that bears it is never compared or replaced.
    if ((fileExists(path) & 1) == 0) {
        writeFile(path, kSkinEngineImage);  // not examined: a window comes up either way
    }
    afterSkinEngineInstall();
    return 0;
}

void afterSkinEngineInstall() {}
