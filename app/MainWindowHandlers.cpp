// MainWindow's handlers. They only change the visible and disabled states of named controls
// and show messages; nothing that the user ticks or chooses is read or stored.
#include "app/Handlers.h"
#include "platform/Platform.h"
#include "resources/WindowDefinitions.h"
#include "skin/AttachSkin.h"

namespace {

constexpr const char* kSavedMessage = "已经成功保存！";
constexpr const char* kSaveTip =
    "提示！如果无法修改  请检查你的版本是不是添加了补丁  或者是德文版  要不然就是方法没对！上面有说明的";

constexpr int mainWindowSkinNumber = 13;  // "itunes"

// Both editions uncover the feature groups and enable saving, on every click.
void uncoverFeatures() {
    setVisible(MainWindow, "标签3", false);
    setVisible(MainWindow, "标签4", false);
    setDisabled(MainWindow, "按钮4", false);
}

}  // namespace

void onMainWindowCreated() {
    Text skinPath;
    Text skinPassword;
    attachSkin(mainWindowSkinNumber, skinPath, skinPassword, PasswordGiven::no);
}

void onEnglishEditionClicked() { uncoverFeatures(); }

void onChineseEditionClicked() { uncoverFeatures(); }

void onSaveSettingsClicked() {
    showMessage(kSavedMessage, 0);
    showMessage(kSaveTip, 0);
}

// The five-star and four-star restaurants exclude each other: the first click on either box
// disables the other for the rest of the run.
void onFiveStarClicked() { setDisabled(MainWindow, "选择框7", true); }

void onFourStarClicked() { setDisabled(MainWindow, "选择框5", true); }

// The simplified text and its button lie over the traditional pair; only the upper pair is
// ever shown or hidden.
void onSimplifiedHelpClicked() {
    setVisible(MainWindow, "标签2", true);
    setVisible(MainWindow, "按钮2", true);
}

void onTraditionalHelpClicked() {
    setVisible(MainWindow, "标签2", false);
    setVisible(MainWindow, "按钮2", false);
}
