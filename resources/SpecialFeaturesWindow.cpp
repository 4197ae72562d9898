// SpecialFeaturesWindow: explains four special features; its buttons are disabled for good.
#include "resources/WindowDefinitions.h"

namespace {

using K = ControlKind;
constexpr bool on = true;
constexpr bool off = false;

constexpr const char* kExplanation =
    "主角模式:可以像\"俠盜\"一樣   在餐廳內部 玩耍 走動  是隨機抽取的NPC\r\n"
    "可以在大街走動:先要開啟主角模式 才可以開啟此模式  這個模式是讓你在大街走動 可以跳\r\n"
    "做愛:首先要開啟全部動畫和做愛功能  才能開啟此功能 +主角模式   就可以在晚上的時候(PM)走進廁所 因為有開啟全部動畫的緣故 "
    "所以 女\\男廁所可以打開 然後就可以........\r\n"
    "開啟殺人模式:開啟主角模式+可以在大街走動   就可以開啟這個模式 讓你在大街上殺人(從廚房裏拿刀 必須要開啟全部動畫) ";

constexpr ControlDefinition kControls[] = {
    // name     kind          parent     left  top  width height visible disabled tabStop caption  click handler  colour  font  wrap
    {"分组框1", K::GroupBox, nullptr,   160,  16, 224, 192, on,  off, off, "特殊功能的講解", nullptr, kBlack, nullptr, off},
    {"按钮4",   K::Button,   nullptr,    16, 168, 128,  32, on,  on,  on,  "開啟殺人模式", nullptr, kBlack, nullptr, off},
    {"按钮3",   K::Button,   nullptr,    16, 120, 128,  32, on,  on,  on,  "開啟做愛功能", nullptr, kBlack, nullptr, off},
    {"按钮2",   K::Button,   nullptr,    16,  72, 128,  32, on,  on,  on,  "開啟全部動畫", nullptr, kBlack, nullptr, off},
    {"按钮1",   K::Button,   nullptr,    16,  24, 128,  32, on,  on,  on,  "在晚上的時候可以在廁所做愛(有動畫)", "onSpecialButton1Clicked", kBlack, nullptr, off},
    {"标签1",   K::Label,    "分组框1",  16,  16, 200, 168, on,  off, off, kExplanation, nullptr, kBlue, nullptr, on},
};

}  // namespace

// The one frame setting in which it differs from MainWindow: no minimise button, since a
// modal window that could be minimised would leave a disabled main window with nothing shown.
extern const WindowDefinition SpecialFeaturesWindow{
    "SpecialFeaturesWindow",
    "Merrowick2特殊功能(玩家修改)",
    50, 50, 407, 243,
    384, 208,
    0,
    on, off,
    FrameDefinition{off},
    nullptr,
    kControls,
    sizeof kControls / sizeof kControls[0],
};
