/*
 * Keeps the list of open windows and owns their objects. Windows enter through addOpenWindow and
 * leave through windowDestroyed, and the order of the list is the order of opening. The first
 * window is also remembered by a plain pointer, which owns nothing.
 */
#include "platform/win32/OpenWindows.h"

#include <algorithm>
#include <vector>

namespace {

struct Registry {
    std::vector<std::unique_ptr<LiveWindow>> windows;
    const LiveWindow* first = nullptr;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

LiveWindow& addOpenWindow(std::unique_ptr<LiveWindow> window, bool first) {
    Registry& r = registry();
    // Taken before the move below, which leaves window empty.
    if (first) r.first = window.get();
    r.windows.push_back(std::move(window));
    return *r.windows.back();
}

LiveWindow* findOpenWindow(const WindowDefinition& definition) {
    auto& windows = registry().windows;
    // Searches from the back, so that the newest of several windows with one definition is found.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (&(*it)->definition() == &definition) return it->get();
    }
    return nullptr;
}

bool isFirstWindow(const LiveWindow& window) { return registry().first == &window; }

bool isOpenWindow(HWND hwnd) {
    const auto& windows = registry().windows;
    return std::any_of(windows.begin(), windows.end(), [hwnd](const auto& w) { return w->hwnd() == hwnd; });
}

HWND firstWindowHandle() { return registry().first != nullptr ? registry().first->hwnd() : nullptr; }

void windowDestroyed(const LiveWindow& window) {
    Registry& r = registry();
    // Cleared before the object is released, so firstWindowHandle returns null instead of reading
    // a dead window.
    if (r.first == &window) r.first = nullptr;
    auto& windows = r.windows;
    windows.erase(std::remove_if(windows.begin(), windows.end(), [&window](const auto& w) { return w.get() == &window; }),
                  windows.end());
}
