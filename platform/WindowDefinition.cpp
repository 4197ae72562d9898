#include "platform/WindowDefinition.h"

#include <cstring>

const ControlDefinition* findControl(const WindowDefinition& window, const char* name) {
    for (std::size_t i = 0; i < window.controlCount; ++i) {
        if (std::strcmp(window.controls[i].name, name) == 0) return &window.controls[i];
    }
    return nullptr;
}

int controlIdentifier(const WindowDefinition& window, const ControlDefinition& control) {
    return static_cast<int>(&control - window.controls) + 1;
}
