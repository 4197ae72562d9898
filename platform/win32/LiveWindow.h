#pragma once
// A window built from its definition: it owns its fonts and icons, knows its controls by row
// and runs the click bindings. Its object lives exactly as long as its HWND.
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/WindowDefinition.h"
#include "platform/win32/Handles.h"

class LiveWindow {
public:
    // Builds the window hidden, with every control in its initial state. owner may be null.
    static std::unique_ptr<LiveWindow> build(const WindowDefinition& definition, HWND owner);
    ~LiveWindow();
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    const WindowDefinition& definition() const { return definition_; }
    HWND hwnd() const { return hwnd_; }
    HWND control(const char* name) const;

    // Makes this a modal window: the windows given are enabled again when it closes, and
    // the Escape key closes it.
    void makeModal(std::vector<HWND> disabledOthers) {
        modal_ = true;
        enableOnClose_ = std::move(disabledOthers);
    }

private:
    explicit LiveWindow(const WindowDefinition& definition) : definition_(definition) {}
    bool buildControls();
    void loadIcons();
    void onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColour(HDC dc, HWND control);
    void enableOwners();
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static bool registerClass();

    const WindowDefinition& definition_;
    HWND hwnd_ = nullptr;
    std::vector<HWND> controls_;  // by row of the definition
    UniqueFont defaultFont_;
    std::vector<UniqueFont> ownFonts_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    HWND focusToRestore_ = nullptr;
    bool modal_ = false;
    std::vector<HWND> enableOnClose_;
};
