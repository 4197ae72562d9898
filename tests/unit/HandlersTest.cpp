// MainWindow's and SpecialFeaturesWindow's handlers against the fake platform's control states.
#include <gtest/gtest.h>

#include "app/Handlers.h"
#include "resources/WindowDefinitions.h"
#include "tests/unit/FakePlatform.h"

namespace {

// Each test starts with a fresh fake, MainWindow open and its created handler already run.
class MainWindowHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        resetFake();
        loadFirstWindow(MainWindow);
        // Drops the entries logged while the window opened, so tests can compare the log with
        // exactly what their own clicks cause.
        fake().calls.clear();
    }
    const ControlState& main(const char* control) const { return fake().state("MainWindow", control); }
    void click(const char* control) { fake().click(MainWindow, control); }
};

TEST_F(MainWindowHandlers, StartsCoveredWithSavingDisabledAndNothingChosen) {
    EXPECT_TRUE(main("标签3").visible);
    EXPECT_TRUE(main("标签4").visible);
    EXPECT_TRUE(main("按钮4").disabled);
    for (const char* control : {"单选框1", "单选框2", "单选框3", "单选框4", "选择框1", "选择框5", "选择框7", "选择框11"})
        EXPECT_FALSE(main(control).checked) << control;
    EXPECT_FALSE(main("选择框5").disabled);
    EXPECT_FALSE(main("选择框7").disabled);
}

TEST_F(MainWindowHandlers, EitherEditionUncoversBothGroupsThenEnablesSavingOnEveryClick) {
    const std::vector<std::string> uncover = {"setVisible MainWindow 标签3 0", "setVisible MainWindow 标签4 0",
                                              "setDisabled MainWindow 按钮4 0"};
    // The sequence covers a first choice, switching both ways and clicking the edition already
    // selected. The last one changes no radio button but must still make all three calls.
    for (const char* edition : {"单选框1", "单选框2", "单选框1", "单选框1"}) {
        fake().calls.clear();
        click(edition);
        EXPECT_EQ(fake().calls, uncover) << edition;
    }
    EXPECT_FALSE(main("标签3").visible);
    EXPECT_FALSE(main("标签4").visible);
    EXPECT_FALSE(main("按钮4").disabled);
    EXPECT_TRUE(main("单选框1").checked);
    EXPECT_FALSE(main("单选框2").checked);
}

TEST_F(MainWindowHandlers, SavingIsImpossibleBeforeAnEditionIsChosen) {
    // The button is still disabled, so click returns before reaching the handler and the log stays
    // empty.
    click("按钮4");
    EXPECT_TRUE(fake().calls.empty());
}

TEST_F(MainWindowHandlers, SavingShowsTheSavedMessageThenTheTipWhateverIsTicked) {
    const std::string saved = "showMessage 0 已经成功保存！";
    const std::string tip =
        "showMessage 0 提示！如果无法修改  请检查你的版本是不是添加了补丁  或者是德文版  要不然就是方法没对！上面有说明的";
    // The texts as the system stores them: 14 and 98 bytes of code page 936.
    EXPECT_EQ(saved.size() - std::string("showMessage 0 ").size(), 14u);
    // 46 two-byte characters and 6 spaces make 98. The check holds only if the compiler stores
    // these literals in code page 936; in UTF-8 the 7 characters of the saved message alone would
    // take 21 bytes instead of 14.
    EXPECT_EQ(tip.size() - std::string("showMessage 0 ").size(), 98u);

    // Choosing an edition enables the save button; without it every click below would be ignored.
    click("单选框2");
    for (const char* tick : {"", "选择框1", "选择框9", "单选框3"}) {
        // The empty string stands for a round without a new tick. Earlier ticks stay on, so the
        // rounds add up.
        if (*tick != '\0') click(tick);
        fake().calls.clear();
        click("按钮4");
        EXPECT_EQ(fake().calls, (std::vector<std::string>{saved, tip})) << "after ticking " << tick;
    }
}

TEST_F(MainWindowHandlers, FirstStarBoxClickedDisablesTheOtherForTheRestOfTheRun) {
    struct Case {
        const char* first;
        const char* other;
    };
    for (const Case c : {Case{"选择框5", "选择框7"}, Case{"选择框7", "选择框5"}}) {
        // The fixture ran SetUp only once, before the loop. Without this call the second case
        // would start with its first box already disabled by the previous one.
        SetUp();
        click("单选框1");
        click(c.first);
        EXPECT_TRUE(main(c.first).checked);
        EXPECT_TRUE(main(c.other).disabled);
        EXPECT_FALSE(main(c.other).checked);
        click(c.first);  // unticks; the other stays disabled
        click(c.other);  // disabled: no click reaches it
        // Choosing an edition, saving and opening the special features window are all tried, since
        // none of them may enable the other box again.
        click("单选框2");
        click("按钮4");
        click("按钮3");
        EXPECT_FALSE(main(c.first).checked) << c.first;
        EXPECT_FALSE(main(c.first).disabled) << c.first;
        EXPECT_TRUE(main(c.other).disabled) << c.other;
        EXPECT_FALSE(main(c.other).checked) << c.other;
    }
}

TEST_F(MainWindowHandlers, RadioSetsOfTheTwoGroupsAreIndependent) {
    click("单选框3");
    click("单选框4");
    // 单选框4 has just cleared 单选框3, its sibling. 单选框2 has a different parent, so choosing it must
    // leave 单选框4 checked.
    click("单选框2");
    EXPECT_FALSE(main("单选框3").checked);
    EXPECT_TRUE(main("单选框4").checked);
    EXPECT_TRUE(main("单选框2").checked);
}

TEST_F(MainWindowHandlers, InstructionButtonsSwapOnlyTheUpperPair) {
    click("按钮1");
    // The lower label and button get no call of their own: the upper pair is shown over them, and
    // hiding it again is enough to bring them back.
    EXPECT_EQ(fake().calls, (std::vector<std::string>{"setVisible MainWindow 标签2 1", "setVisible MainWindow 按钮2 1"}));
    fake().calls.clear();
    click("按钮1");  // still reachable from the keyboard beneath 按钮2: changes nothing
    EXPECT_TRUE(main("标签2").visible);
    EXPECT_TRUE(main("按钮2").visible);
    click("按钮2");
    EXPECT_FALSE(main("标签2").visible);
    EXPECT_FALSE(main("按钮2").visible);
    EXPECT_TRUE(main("标签1").visible);
    EXPECT_TRUE(main("按钮1").visible);
    fake().calls.clear();
    click("按钮5");
    EXPECT_TRUE(fake().calls.empty());
}

TEST_F(MainWindowHandlers, SpecialFeaturesShowTheNoticeThenTheModalWindow) {
    click("单选框1");
    fake().calls.clear();
    click("按钮3");
    EXPECT_EQ(fake().calls, (std::vector<std::string>{"showMessage 0 特殊模式为18X模式 此版本停用这个功能！",
                                                       "loadWindow SpecialFeaturesWindow modal"}));
    // A modal load removes the window from the fake before returning, so a count of 0 means it was
    // opened and closed again.
    EXPECT_EQ(fake().windows.count("SpecialFeaturesWindow"), 0u);
}

TEST_F(MainWindowHandlers, SpecialFeaturesButtonsAreDisabledAndTheOneBindingDoesNothing) {
    // Loaded as non-modal so that it stays open; after a modal load, state would throw because the
    // window is gone.
    loadWindow(SpecialFeaturesWindow, false);
    fake().calls.clear();
    for (const char* button : {"按钮1", "按钮2", "按钮3", "按钮4"}) {
        EXPECT_TRUE(fake().state("SpecialFeaturesWindow", button).disabled) << button;
        fake().click(SpecialFeaturesWindow, button);
    }
    // Called directly, because the disabled button keeps click from ever reaching the handler.
    onSpecialButton1Clicked();
    EXPECT_TRUE(fake().calls.empty());
}

}  // namespace
