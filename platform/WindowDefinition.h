#pragma once
// The stored definition of a window and its controls. A definition is constant data; the
// platform builds the live window from it, and nothing builds a control in code.
#include <cstddef>
#include <cstdint>

enum class ControlKind { Button, Label, CheckBox, RadioButton, GroupBox };

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};

// A Windows logical-font description; the face name is a Text (code page 936).
struct FontDescription {
    const char* face;
    std::int32_t height;
    std::int32_t width;
    std::int32_t escapement;
    std::int32_t orientation;
    std::int32_t weight;
    bool italic;
    bool underline;
    bool strikeOut;
    std::uint8_t charSet;
    std::uint8_t outPrecision;
    std::uint8_t clipPrecision;
    std::uint8_t quality;
    std::uint8_t pitchAndFamily;
};

struct ControlDefinition {
    const char* name;            // designer name, unique within its window, such as "按钮4"
    ControlKind kind;
    const char* parent;          // designer name of the holding group box, or nullptr for the window
    int left;                    // relative to the parent's client area; may be negative
    int top;
    int width;
    int height;
    bool visible;
    bool disabled;
    bool tabStop;
    const char* caption;         // Text; lines separated by CR LF
    const char* clickHandler;    // name of the bound routine, or nullptr
    Colour textColour;
    const FontDescription* font; // nullptr: the default font
    bool wordWrap;               // labels only
};

// Frame settings a window definition may choose.
struct FrameDefinition {
    bool minimizeBox;
};

struct WindowDefinition {
    const char* name;            // MainWindow, SpecialFeaturesWindow
    const char* title;
    int left;
    int top;
    int width;                   // the whole window, frame and caption included
    int height;
    int minClientWidth;          // the client area the controls need; the window grows to give it
    int minClientHeight;
    int iconResource;            // 0: no icon of its own
    bool visible;
    bool disabled;
    FrameDefinition frame;
    const char* createdHandler;  // name of the bound routine, or nullptr
    const ControlDefinition* controls;  // each parent's children topmost first
    std::size_t controlCount;
};

// Finds a control by designer name; nullptr when the window has none of that name.
const ControlDefinition* findControl(const WindowDefinition& window, const char* name);
// A control's identifier in the live window: kFirstControlIdentifier plus its row in the
// window's table. Starting well above IDOK and IDCANCEL keeps the keyboard's dialog commands
// apart from control clicks.
inline constexpr int kFirstControlIdentifier = 1000;
int controlIdentifier(const WindowDefinition& window, const ControlDefinition& control);
// The control of an identifier, or nullptr when the window has none.
const ControlDefinition* controlOfIdentifier(const WindowDefinition& window, int identifier);
