// Resolves the handler names of the window definitions to the program's routines.
#include <cstring>

#include "app/Handlers.h"
#include "platform/Platform.h"

namespace {

struct NamedHandler {
    const char* name;
    Handler handler;
};

// Each row pairs a routine with its own spelling as the key, so a routine can be found by name
// only once it has a row here.
constexpr NamedHandler kHandlers[] = {
    {"onChineseEditionClicked", onChineseEditionClicked},
    {"onEnglishEditionClicked", onEnglishEditionClicked},
    {"onFiveStarClicked", onFiveStarClicked},
    {"onFourStarClicked", onFourStarClicked},
    {"onMainWindowCreated", onMainWindowCreated},
    {"onSaveSettingsClicked", onSaveSettingsClicked},
    {"onSimplifiedHelpClicked", onSimplifiedHelpClicked},
    {"onSpecialButton1Clicked", onSpecialButton1Clicked},
    {"onSpecialFeaturesClicked", onSpecialFeaturesClicked},
    {"onTraditionalHelpClicked", onTraditionalHelpClicked},
};

}  // namespace

// Linear search with an exact, case-sensitive match. A null name and an unlisted one both give
// null, so test the result before calling it.
Handler findHandler(const char* name) {
    if (name == nullptr) return nullptr;
    for (const NamedHandler& entry : kHandlers) {
        if (std::strcmp(entry.name, name) == 0) return entry.handler;
    }
    return nullptr;
}
