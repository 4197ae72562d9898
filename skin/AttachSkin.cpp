#include "skin/AttachSkin.h"

#include "platform/Platform.h"
#include "skin/SkinCatalogue.h"

void attachSkin(std::int32_t skinNumber, Text& skinPath, Text& skinPassword, PasswordGiven given) {
    if (given == PasswordGiven::no) skinPassword = Text();

    const bool givenFileUsable = !skinPath.empty() && fileExists(skinPath) != 0;
    if (!givenFileUsable) {
        if (skinNumber > kSkinCount || skinNumber < 1) skinNumber = fallbackSkinNumber;
        const SkinEntry& skin = skinEntry(skinNumber);
        {
            const Text folder = specialFolder(tempFolderCode);  // used as returned, even when empty
            skinPath = folder + skin.name + kSkinFileExtension;
        }
        // An existing file is attached as it is, whatever it holds.
        if (fileExists(skinPath) == 0) {
            writeFile(skinPath, skin.image);  // not examined: the engine is called either way
        }
    }
    callSkinAttach(skinPath.c_str(), skinPassword.c_str());  // the engine's answer is not used
}
