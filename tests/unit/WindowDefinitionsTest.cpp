// The stored window definitions: the control model's rules, checked over every row.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "platform/Platform.h"
#include "resources/WindowDefinitions.h"

namespace {

// Gives the word that a control's designer name begins with. The switch has no default, so
// compilers that check enum switches can point out a kind added later.
const char* kindWord(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button: return "按钮";
        case ControlKind::Label: return "标签";
        case ControlKind::CheckBox: return "选择框";
        case ControlKind::RadioButton: return "单选框";
        case ControlKind::GroupBox: return "分组框";
    }
    return "";
}

struct Rect {
    int left, top, right, bottom;
};

// Right and bottom are the first coordinates outside the control, so a control at left 0 with
// width 368 has right 368.
Rect rectOf(const ControlDefinition& c) { return {c.left, c.top, c.left + c.width, c.top + c.height}; }

// Throws instead of returning null, so callers can use the reference directly. A misspelt name
// ends the test with that name as the exception text.
const ControlDefinition& control(const WindowDefinition& w, const char* name) {
    const ControlDefinition* c = findControl(w, name);
    if (c == nullptr) throw std::runtime_error(name);
    return *c;
}

// The parameter is a pointer to a window definition, and every TEST_P below runs once for each
// window listed in the INSTANTIATE line.
class BothWindows : public ::testing::TestWithParam<const WindowDefinition*> {};

TEST_P(BothWindows, DesignerNamesCountPerKindFromOneWithoutGaps) {
    const WindowDefinition& w = *GetParam();
    // Keyed by kind word, since each kind counts separately: a button 1 and a label 1 may both
    // exist.
    std::map<std::string, std::set<int>> numbers;
    for (std::size_t i = 0; i < w.controlCount; ++i) {
        const std::string name = w.controls[i].name;
        const std::string word = kindWord(w.controls[i].kind);
        // Must stop the test here, because the next lines cut off the prefix by its byte length
        // and parse the rest as a number. \"按钮4\" leaves \"4\".
        ASSERT_EQ(name.rfind(word, 0), 0u) << name;
        const int number = std::stoi(name.substr(word.size()));
        EXPECT_TRUE(numbers[word].insert(number).second) << "duplicate " << name;
    }
    for (const auto& [word, used] : numbers) {
        // The numbers in a set are distinct, so starting at 1 and having a maximum equal to the
        // count proves there are no gaps. With {1, 2, 4} the maximum is 4 but the count is 3, and
        // the check fails.
        EXPECT_EQ(*used.begin(), 1) << word;
        EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size())) << word;
    }
}

TEST_P(BothWindows, FollowTheControlModel) {
    const WindowDefinition& w = *GetParam();
    for (std::size_t i = 0; i < w.controlCount; ++i) {
        const ControlDefinition& c = w.controls[i];
        const bool clickable = c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton;
        EXPECT_EQ(c.tabStop, clickable) << c.name;
        // The rule runs one way only: a clickable control may go without a handler, but a group
        // box or label may not have one.
        if (!clickable) { EXPECT_EQ(c.clickHandler, nullptr) << c.name; }
        // Handlers are bound by name, so the compiler does not notice a renamed or missing one.
        // This lookup does.
        if (c.clickHandler != nullptr) { EXPECT_NE(findHandler(c.clickHandler), nullptr) << c.clickHandler; }
        if (c.kind != ControlKind::Label) { EXPECT_FALSE(c.wordWrap) << c.name; }
        if (c.kind != ControlKind::Label) { EXPECT_EQ(c.textColour.blue, 0) << c.name; }
        if (c.parent != nullptr) {
            const ControlDefinition& holder = control(w, c.parent);
            EXPECT_EQ(holder.kind, ControlKind::GroupBox) << c.name;
            // Compares positions in the window's control array: a group box must be defined before
            // the controls it holds.
            EXPECT_LT(&holder, &c) << c.name << " comes before its group box";
            // Together with the kind check this limits nesting to one level.
            EXPECT_EQ(holder.parent, nullptr) << "group boxes do not hold group boxes";
        }
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton || c.kind == ControlKind::GroupBox) {
            EXPECT_EQ(c.textColour.red + c.textColour.green + c.textColour.blue, 0) << c.name << " is black";
        }
    }
    if (w.createdHandler != nullptr) { EXPECT_NE(findHandler(w.createdHandler), nullptr); }
}

INSTANTIATE_TEST_SUITE_P(Windows, BothWindows, ::testing::Values(&MainWindow, &SpecialFeaturesWindow),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(MainWindowDefinition, HasItsFrameAndTwentyEightControls) {
    EXPECT_STREQ(MainWindow.title, "Merrowick2完全修改器V3.2");
    EXPECT_EQ(MainWindow.left, 50);
    EXPECT_EQ(MainWindow.top, 50);
    EXPECT_EQ(MainWindow.width, 375);
    EXPECT_EQ(MainWindow.height, 365);
    EXPECT_EQ(MainWindow.iconResource, kMainIconResource);
    EXPECT_STREQ(MainWindow.createdHandler, "onMainWindowCreated");
    std::map<ControlKind, int> kinds;
    // A kind not yet in the map starts at 0. The expected counts below add up to the total: 5 + 4
    // + 11 + 4 + 4 = 28.
    for (std::size_t i = 0; i < MainWindow.controlCount; ++i) ++kinds[MainWindow.controls[i].kind];
    EXPECT_EQ(MainWindow.controlCount, 28u);
    EXPECT_EQ(kinds[ControlKind::Button], 5);
    EXPECT_EQ(kinds[ControlKind::Label], 4);
    EXPECT_EQ(kinds[ControlKind::CheckBox], 11);
    EXPECT_EQ(kinds[ControlKind::RadioButton], 4);
    EXPECT_EQ(kinds[ControlKind::GroupBox], 4);
}

TEST(MainWindowDefinition, OnlyTheInstructionPairStartsHiddenAndOnlySavingStartsDisabled) {
    for (std::size_t i = 0; i < MainWindow.controlCount; ++i) {
        const ControlDefinition& c = MainWindow.controls[i];
        const std::string name = c.name;
        // Both directions are checked: the two named controls must be hidden and all the others
        // visible.
        EXPECT_EQ(c.visible, name != "标签2" && name != "按钮2") << name;
        EXPECT_EQ(c.disabled, name == "按钮4") << name;
    }
}

TEST(MainWindowDefinition, GroupBoxesTileTheClientAreaTopToBottom) {
    const char* order[] = {"分组框1", "分组框2", "分组框3", "分组框4"};
    // Holds the top expected of the next box. After each pass it becomes the bottom of the box
    // just checked, so a gap or an overlap shows up at the following box.
    int top = 8;
    for (const char* name : order) {
        const ControlDefinition& g = control(MainWindow, name);
        EXPECT_EQ(g.left, 0) << name;
        EXPECT_EQ(g.width, 368) << name;
        // The second box does not touch the first, so its expected top is set outright. From there
        // the boxes join without gaps, and the heights of the last three must add up to 336 - 56 =
        // 280.
        if (std::strcmp(name, "分组框2") == 0) top = 56;  // 8 pixels below the edition box
        EXPECT_EQ(g.top, top) << name;
        top = g.top + g.height;
    }
    EXPECT_EQ(top, 336);
    EXPECT_LE(336, MainWindow.minClientHeight);
    EXPECT_LE(368, MainWindow.minClientWidth);
}

TEST(MainWindowDefinition, CoverLabelsLieFirstAndCoverTheirWholeGroupBoxes) {
    for (const char* group : {"分组框3", "分组框4"}) {
        const ControlDefinition& g = control(MainWindow, group);
        const ControlDefinition* first = nullptr;
        // Finds the first control in array order that belongs to this group box. The search ends
        // there, so a cover label placed after a sibling would fail the kind check.
        for (std::size_t i = 0; i < MainWindow.controlCount && first == nullptr; ++i)
            if (MainWindow.controls[i].parent != nullptr && std::strcmp(MainWindow.controls[i].parent, group) == 0)
                first = &MainWindow.controls[i];
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->kind, ControlKind::Label) << group;
        // A child's position is relative to its group box, hence the comparison with 0 and with
        // the box's own width and height. The label may extend past the edges but must not fall
        // short of them.
        const Rect r = rectOf(*first);
        EXPECT_LE(r.left, 0);
        EXPECT_LE(r.top, 0);
        EXPECT_GE(r.right, g.width);
        EXPECT_GE(r.bottom, g.height);
        EXPECT_FALSE(first->wordWrap);
    }
    const FontDescription* font = control(MainWindow, "标签3").font;
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->face, "宋体");
    EXPECT_EQ(font->height, -29);
    EXPECT_EQ(font->weight, 400);
    EXPECT_EQ(font->charSet, 134);
    EXPECT_EQ(font->outPrecision, 3);
    EXPECT_EQ(font->clipPrecision, 2);
    EXPECT_EQ(font->quality, 1);
    EXPECT_EQ(font->pitchAndFamily, 2);
    for (std::size_t i = 0; i < MainWindow.controlCount; ++i)
        if (std::strcmp(MainWindow.controls[i].name, "标签3") != 0) { EXPECT_EQ(MainWindow.controls[i].font, nullptr); }
}

TEST(MainWindowDefinition, CaptionsKeepTheirAsciiBlanksAndQuotes) {
    // The blank at the end belongs to the caption, while the partner caption below has none.
    // Trimming the text would break this.
    EXPECT_STREQ(control(MainWindow, "单选框4").caption, "關閉主角模式 ");
    EXPECT_STREQ(control(MainWindow, "单选框3").caption, "開啟主角模式");
    const std::string nine = control(MainWindow, "选择框9").caption;
    // Sizes are in bytes and depend on the double-byte encoding: 6 * 2 + 2 = 14. Stored as UTF-8,
    // with three bytes for each of these characters, the text would have 20.
    EXPECT_EQ(nine.size(), 14u);  // six double-byte characters and two ASCII quotes
    // The last four bytes are a quote, one two-byte character and the closing quote.
    EXPECT_EQ(nine.substr(nine.size() - 4), "\"\xCA\xC7\"");  // "是"
    EXPECT_EQ(std::string(control(MainWindow, "标签3").caption).size(), 26u);
}

TEST(MainWindowDefinition, InstructionTextsHaveTwoLinesEndingWithTheContactLine) {
    for (const char* name : {"标签1", "标签2"}) {
        const std::string text = control(MainWindow, name).caption;
        const auto lineBreak = text.find("\r\n");
        ASSERT_NE(lineBreak, std::string::npos) << name;
        // The search resumes after the two bytes of the first break, so finding nothing means
        // exactly two lines.
        EXPECT_EQ(text.find("\r\n", lineBreak + 2), std::string::npos) << name;
        EXPECT_EQ(text.find(" \r\n"), std::string::npos) << name;
        // Starts at the break, so the contact text has to be on the second line.
        EXPECT_NE(text.find("QQ:", lineBreak), std::string::npos) << name;
        EXPECT_NE(text.find("选完功能后 进游戏时  注意点击\"保存设置\"就行了,"), std::string::npos) << name;
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(control(MainWindow, name).textColour.blue, 255);
        EXPECT_TRUE(control(MainWindow, name).wordWrap);
    }
    // The two labels open with the same instruction, label 1 in traditional characters and label 2
    // in simplified ones. Label 2 is the one that starts hidden.
    EXPECT_EQ(std::string(control(MainWindow, "标签1").caption).rfind("首選選擇", 0), 0u);
    EXPECT_EQ(std::string(control(MainWindow, "标签2").caption).rfind("首先选择", 0), 0u);
}

TEST(SpecialFeaturesWindowDefinition, ExplainsFourFeaturesBesideFourDisabledButtons) {
    EXPECT_STREQ(SpecialFeaturesWindow.title, "Merrowick2特殊功能(玩家修改)");
    EXPECT_EQ(SpecialFeaturesWindow.width, 407);
    EXPECT_EQ(SpecialFeaturesWindow.height, 243);
    EXPECT_EQ(SpecialFeaturesWindow.iconResource, 0);
    EXPECT_EQ(SpecialFeaturesWindow.createdHandler, nullptr);
    EXPECT_EQ(SpecialFeaturesWindow.controlCount, 6u);
    const std::string explanation = control(SpecialFeaturesWindow, "标签1").caption;
    EXPECT_EQ(explanation.size(), 423u);
    int lineBreaks = 0;
    // Steps two bytes past each match. Three breaks separate four lines.
    for (std::size_t at = explanation.find("\r\n"); at != std::string::npos; at = explanation.find("\r\n", at + 2)) ++lineBreaks;
    EXPECT_EQ(lineBreaks, 3);
    EXPECT_EQ(explanation.back(), ' ');
    // The buttons stand 48 pixels apart, so their expected tops are 24, 72, 120 and 168.
    int top = 24;
    for (const char* name : {"按钮1", "按钮2", "按钮3", "按钮4"}) {
        const ControlDefinition& b = control(SpecialFeaturesWindow, name);
        EXPECT_TRUE(b.disabled) << name;
        EXPECT_EQ(b.parent, nullptr) << name;
        EXPECT_EQ(b.top, top) << name;
        top += 48;
    }
    // The button is disabled but still names its handler.
    EXPECT_STREQ(control(SpecialFeaturesWindow, "按钮1").clickHandler, "onSpecialButton1Clicked");
    EXPECT_NE(SpecialFeaturesWindow.frame.minimizeBox, MainWindow.frame.minimizeBox);
}

}  // namespace
