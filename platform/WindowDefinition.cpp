/*
 * Finds rows of a window's constant control table, by name or by the live identifier, which is the
 * row number plus a fixed base.
 */
#include "platform/WindowDefinition.h"

#include <cstring>

const ControlDefinition* findControl(const WindowDefinition& window, const char* name) {
    for (std::size_t i = 0; i < window.controlCount; ++i) {
        if (std::strcmp(window.controls[i].name, name) == 0) return &window.controls[i];
    }
    return nullptr;
}

// The control must be an element of window.controls itself, not a copy, because pointer
// subtraction gives its row: row 3 becomes 1003.
int controlIdentifier(const WindowDefinition& window, const ControlDefinition& control) {
    return kFirstControlIdentifier + static_cast<int>(&control - window.controls);
}

const ControlDefinition* controlOfIdentifier(const WindowDefinition& window, int identifier) {
    if (identifier < kFirstControlIdentifier) return nullptr;
    const auto row = static_cast<std::size_t>(identifier - kFirstControlIdentifier);
    return row < window.controlCount ? &window.controls[row] : nullptr;
}
