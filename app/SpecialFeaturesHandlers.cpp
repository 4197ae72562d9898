#include "app/Handlers.h"
#include "platform/Platform.h"
#include "resources/WindowDefinitions.h"

namespace {
constexpr const char* kSpecialModeNotice = "特殊模式为18X模式 此版本停用这个功能！";
}

void onSpecialFeaturesClicked() {
    showMessage(kSpecialModeNotice, 0);
    loadWindow(SpecialFeaturesWindow, true);
}

// Bound to a button that is disabled for good, so it never runs; the binding stays part of
// the window's definition.
void onSpecialButton1Clicked() {}
