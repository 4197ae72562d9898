// MainWindow: the settings window of the modifier. Each parent's children are listed topmost
// first; where two overlap, the earlier row lies on top and takes the click.
#include "resources/WindowDefinitions.h"

namespace {

using K = ControlKind;
constexpr bool on = true;
constexpr bool off = false;

// The cover label of the ordinary group carries a font of its own.
constexpr FontDescription kCoverFont{"宋体", -29, 0, 0, 0, 400, off, off, off, 134, 3, 2, 1, 2};

constexpr const char* kTraditionalInstructions =
    "首選選擇MerrowickII的語言類型  在打開Merrowick 如果要讀檔的話.請在軟件上的讀檔按鈕下按一下 如果直接開始遊戲的話 "
    "就不用點了.全部弄好後  退出來記得按住ESC  讓遊戲暫停 才能彈出來 要不然是無法讀取到數據的. 然後此時 选完功能后 "
    "进游戏时  注意点击\"保存设置\"就行了,一切都非常簡單的.\r\n"
    "還有什麼不懂的問QQ:0123456789";

constexpr const char* kSimplifiedInstructions =
    "首先选择MerrowickII的语言类型  再打开Merrowick 如果要读档的话.请在软件上的读档按钮下按一下 如果直接开始游戏的话 "
    "就不用点了.全部弄好后 退出来记得按住ESC  让游戏暂停  才能弹出来  要不然是无法读取到数据的. 然后此时 选完功能后 "
    "进游戏时  注意点击\"保存设置\"就行了,一切都非常简单的.\r\n"
    "还有什么不懂的问QQ:0123456789";

constexpr ControlDefinition kControls[] = {
    // name       kind            parent     left  top  width height visible disabled tabStop caption  click handler  colour  font  wrap
    // The window's own children: the four group boxes.
    {"分组框4", K::GroupBox,    nullptr,     0, 232, 368, 104, on,  off, off, "狂暴修改", nullptr, kBlack, nullptr, off},
    {"分组框3", K::GroupBox,    nullptr,     0, 160, 368,  72, on,  off, off, "普通修改", nullptr, kBlack, nullptr, off},
    {"分组框2", K::GroupBox,    nullptr,     0,  56, 368, 104, on,  off, off, "使用說明", nullptr, kBlack, nullptr, off},
    {"分组框1", K::GroupBox,    nullptr,     0,   8, 368,  40, on,  off, off, "版本",     nullptr, kBlack, nullptr, off},

    // 版本: the edition and the save button.
    {"按钮4",   K::Button,      "分组框1", 128,   8,  96,  24, on,  on,  on,  "保存设置", "onSaveSettingsClicked", kBlack, nullptr, off},
    {"单选框2", K::RadioButton, "分组框1", 232,  16, 120,  16, on,  off, on,  "MerrowickII中文版", "onChineseEditionClicked", kBlack, nullptr, off},
    {"单选框1", K::RadioButton, "分组框1",   8,  16, 160,  16, on,  off, on,  "MerrowickII英文版", "onEnglishEditionClicked", kBlack, nullptr, off},

    // 使用說明: the instructions in two scripts, switched by stacking.
    {"按钮5",   K::Button,      "分组框2", 184,  80,  72,  16, on,  off, on,  "读档按一下", nullptr, kBlack, nullptr, off},
    {"按钮2",   K::Button,      "分组框2", 264,  72,  96,  24, off, off, on,  "繁体说明", "onTraditionalHelpClicked", kBlack, nullptr, off},
    {"按钮1",   K::Button,      "分组框2", 264,  72,  96,  24, on,  off, on,  "简体说明", "onSimplifiedHelpClicked", kBlack, nullptr, off},
    {"标签2",   K::Label,       "分组框2",   8,  16, 352,  80, off, off, off, kSimplifiedInstructions, nullptr, kBlue, nullptr, on},
    {"标签1",   K::Label,       "分组框2",   8,  16, 344,  80, on,  off, off, kTraditionalInstructions, nullptr, kBlue, nullptr, on},

    // 普通修改: ordinary modifications, under their cover label until an edition is chosen.
    {"标签3",   K::Label,       "分组框3",   0,   0, 368,  72, on,  off, off, "选择版本后才能从开启功能！", nullptr, kBlack, &kCoverFont, off},
    {"单选框4", K::RadioButton, "分组框3", 224,  48, 104,  16, on,  off, on,  "關閉主角模式 ", nullptr, kBlack, nullptr, off},
    {"单选框3", K::RadioButton, "分组框3", 224,  24, 120,  16, on,  off, on,  "開啟主角模式", nullptr, kBlack, nullptr, off},
    {"选择框4", K::CheckBox,    "分组框3", 120,  48,  96,  16, on,  off, on,  "鎖定任務", nullptr, kBlack, nullptr, off},
    {"选择框3", K::CheckBox,    "分组框3", 120,  24,  72,  16, on,  off, on,  "星等不變", nullptr, kBlack, nullptr, off},
    {"选择框2", K::CheckBox,    "分组框3",   8,  48, 104,  16, on,  off, on,  "時間定住", nullptr, kBlack, nullptr, off},
    {"选择框1", K::CheckBox,    "分组框3",   8,  24, 160,  16, on,  off, on,  "金錢無限", nullptr, kBlack, nullptr, off},

    // 狂暴修改: wild modifications, under a blank cover label until an edition is chosen.
    {"标签4",   K::Label,       "分组框4",   0,  -8, 376, 112, on,  off, off, "", nullptr, kBlack, nullptr, off},
    {"按钮3",   K::Button,      "分组框4", 224,  40, 136,  48, on,  off, on,  "進入特殊功能和一些功能的說明", "onSpecialFeaturesClicked", kBlack, nullptr, off},
    {"选择框11", K::CheckBox,   "分组框4", 224,  16, 136,  16, on,  off, on,  "客人無限量的來", nullptr, kBlack, nullptr, off},
    {"选择框10", K::CheckBox,   "分组框4", 112,  80, 112,  16, on,  off, on,  "可以在大街走動", nullptr, kBlack, nullptr, off},
    {"选择框9", K::CheckBox,    "分组框4", 112,  48, 104,  16, on,  off, on,  "任務全部是\"是\"", nullptr, kBlack, nullptr, off},
    {"选择框8", K::CheckBox,    "分组框4",   8,  80,  96,  16, on,  off, on,  "拿到全部菜式", nullptr, kBlack, nullptr, off},
    {"选择框7", K::CheckBox,    "分组框4",   8,  48,  96,  16, on,  off, on,  "四星級飯店", "onFourStarClicked", kBlack, nullptr, off},
    {"选择框6", K::CheckBox,    "分组框4", 112,  16, 120,  16, on,  off, on,  "不會被客人投訴", nullptr, kBlack, nullptr, off},
    {"选择框5", K::CheckBox,    "分组框4",   8,  16, 136,  16, on,  off, on,  "五星級飯店", "onFiveStarClicked", kBlack, nullptr, off},
};

}  // namespace

extern const WindowDefinition MainWindow{
    "MainWindow",
    "Merrowick2完全修改器V3.2",
    50, 50, 375, 365,
    368, 336,
    kMainIconResource,
    on, off,
    FrameDefinition{on},
    "onMainWindowCreated",
    kControls,
    sizeof kControls / sizeof kControls[0],
};
