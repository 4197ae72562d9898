// skinc, run as the build runs it, on edited copies of a real skin source.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "skinengine/SkinReader.h"
#include "tests/skinformat/SkinTestFiles.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a work folder of its own and the text of a real skin to edit. A test changes
// base_, passes the result to compile, then looks at the exit status, the folder or the skin read
// back from the output.
class SkinCompiler : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("skinc-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        base_ = readText(skinSourcePath("itunes"));
        // A fatal failure here skips the test body, which would otherwise edit an empty source;
        // TearDown still runs.
        ASSERT_FALSE(base_.empty());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs skinc on text; returns its exit status (-1 if it did not exit normally).
    int compile(const std::string& text, const std::string& output) {
        const fs::path source = dir_ / "in.skin";
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before skinc starts. Binary mode keeps tabs and line ends as the test wrote them.
        std::ofstream(source, std::ios::binary) << text;
        // The single quotes keep a path with spaces in one piece, and the expected error messages
        // are kept out of the test log.
        const std::string command = std::string("'") + SKINC_PATH + "' '" + source.string() + "' '" + output +
                                    "' 2>/dev/null";
        // The status comes by way of the shell, which reports 127 when it cannot find the program,
        // so a missing skinc does not pass for a refusal, which is 1.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string outputPath() const { return (dir_ / "out.she").string(); }

    // What is in the work folder: after a failure, only the source.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    // The unedited source; tests work on copies, so every table row starts from the same text.
    std::string base_;
};

// text with the value of the line for key replaced.
std::string withValue(const std::string& text, const std::string& key, const std::string& value) {
    // The newline and the space pin the match to a whole key at the start of a line: "text" does
    // not match inside "caption.text" or at the start of a longer key. A key on the very first
    // line is not found.
    const std::string prefix = "\n" + key + " ";
    const std::size_t at = text.find(prefix);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line " << key;
        // ADD_FAILURE does not stop the test, so the text goes back unchanged.
        return text;
    }
    // Searching from at + 1 steps over the newline that begins the match. The line must end in a
    // newline of its own, since substr throws when given npos.
    const std::size_t end = text.find('\n', at + 1);
    return text.substr(0, at) + "\n" + key + " " + value + text.substr(end);
}

std::string withoutLine(const std::string& text, const std::string& key) {
    const std::size_t at = text.find("\n" + key + " ");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line " << key;
        return text;
    }
    // Drops the newline before the line and keeps the one after it, so the neighbouring lines stay
    // separate: "a\nkey 1\nb" becomes "a\nb".
    return text.substr(0, at) + text.substr(text.find('\n', at + 1));
}

struct SourceEdit {
    std::string label;
    // Takes the source as an argument because the table is built apart from the text it is applied
    // to.
    std::function<std::string(const std::string&)> edit;
};

// Many rows sit one step outside a limit, such as 217 where the content needs 218, or 1048577
// against a cap of 1048576. The wrapping length is 4294967296 + 114355, which would look valid if
// cut to 32 bits. Rows that append a line rely on the source ending in a newline.
TEST_F(SkinCompiler, RefusesEveryBadSourceAndLeavesNoOutput) {
    const std::vector<SourceEdit> bad = {
        {"content longer than the length", [](const std::string& t) { return withValue(t, "length", "217"); }},
        {"length far too small", [](const std::string& t) { return withValue(t, "length", "16"); }},
        {"length zero", [](const std::string& t) { return withValue(t, "length", "0"); }},
        {"length over the engine's cap", [](const std::string& t) { return withValue(t, "length", "1048577"); }},
        {"length not a number", [](const std::string& t) { return withValue(t, "length", "12k"); }},
        {"length negative", [](const std::string& t) { return withValue(t, "length", "-5"); }},
        {"length wrapping 32 bits to a good one", [](const std::string& t) { return withValue(t, "length", "4295081651"); }},
        {"no length line", [](const std::string& t) { return withoutLine(t, "length"); }},
        {"length given twice", [](const std::string& t) { return t + "length 114355\n"; }},
        {"unknown key", [](const std::string& t) { return t + "caption.colour #FFFFFF\n"; }},
        {"misspelt key", [](const std::string& t) { return withoutLine(t, "mark.size") + "mark.sise 13\n"; }},
        {"missing key", [](const std::string& t) { return withoutLine(t, "mark.size"); }},
        {"missing face key", [](const std::string& t) { return withoutLine(t, "caption.close.pressed.border"); }},
        {"key given twice", [](const std::string& t) { return t + "text #000000\n"; }},
        {"key without value", [](const std::string& t) { return withValue(t, "text", ""); }},
        {"three words", [](const std::string& t) { return withValue(t, "text", "#000000 #FFFFFF"); }},
        {"colour with five digits", [](const std::string& t) { return withValue(t, "text", "#12345"); }},
        {"colour with seven digits", [](const std::string& t) { return withValue(t, "text", "#1234567"); }},
        {"colour without #", [](const std::string& t) { return withValue(t, "text", "123456"); }},
        {"colour not hex", [](const std::string& t) { return withValue(t, "text", "#12G456"); }},
        {"colour given as a metric", [](const std::string& t) { return withValue(t, "text", "12"); }},
        {"metric given as a colour", [](const std::string& t) { return withValue(t, "frame.width", "#000004"); }},
        {"frame.width 0", [](const std::string& t) { return withValue(t, "frame.width", "0"); }},
        {"frame.width 9", [](const std::string& t) { return withValue(t, "frame.width", "9"); }},
        {"caption.height 17", [](const std::string& t) { return withValue(t, "caption.height", "17"); }},
        {"caption.height 41", [](const std::string& t) { return withValue(t, "caption.height", "41"); }},
        {"button.corner.radius 9", [](const std::string& t) { return withValue(t, "button.corner.radius", "9"); }},
        {"mark.size 10", [](const std::string& t) { return withValue(t, "mark.size", "10"); }},
        {"mark.size 17", [](const std::string& t) { return withValue(t, "mark.size", "17"); }},
        {"mark.size 269 (13 if cut to a byte)", [](const std::string& t) { return withValue(t, "mark.size", "269"); }},
        {"metric negative", [](const std::string& t) { return withValue(t, "frame.width", "-1"); }},
        {"metric with a plus sign", [](const std::string& t) { return withValue(t, "frame.width", "+3"); }},
        {"metric with trailing letters", [](const std::string& t) { return withValue(t, "frame.width", "4px"); }},
        {"metric huge", [](const std::string& t) { return withValue(t, "frame.width", "99999999999999999999"); }},
        {"empty source", [](const std::string&) { return std::string(); }},
    };
    for (const SourceEdit& row : bad) {
        SCOPED_TRACE(row.label);
        const std::string text = row.edit(base_);
        // An edit that changed nothing would leave a good source, and the row would then test
        // nothing.
        ASSERT_NE(text, base_);
        // An output left by an earlier run must not survive a failed one.
        std::ofstream(outputPath(), std::ios::binary) << "stale";
        // Exactly 1 is wanted: a crash gives another value, and 2 is the answer to a bad command
        // line.
        EXPECT_EQ(compile(text, outputPath()), 1);
        // The exact list also catches a temporary file left beside the output.
        EXPECT_EQ(filesLeft(), std::vector<std::string>{"in.skin"});
    }
}

TEST_F(SkinCompiler, WritesExactlyTheLengthAndTheValuesOfTheSource) {
    // The smallest length that holds the content, the usual one and the largest allowed.
    const std::vector<std::pair<std::string, uint32_t>> lengths = {
        {"just the content", 218}, {"the source's own", 114355}, {"the engine's cap", 1048576}};
    for (const auto& [label, length] : lengths) {
        SCOPED_TRACE(label);
        std::string text = withValue(base_, "length", std::to_string(length));
        text = withValue(text, "text", "#123456");
        // 40 is the highest caption height accepted, so this also shows that the limit itself is
        // allowed.
        text = withValue(text, "caption.height", "40");
        ASSERT_EQ(compile(text, outputPath()), 0);
        const std::vector<uint8_t> bytes = readBytes(outputPath());
        // Checked before reading, because the file must be filled out to the stated length even
        // where the content ends at 218.
        ASSERT_EQ(bytes.size(), length);
        Skin skin{};
        ASSERT_TRUE(readSkin(bytes.data(), static_cast<uint32_t>(bytes.size()), skin));
        // The source writes red first, while a COLORREF keeps red in the lowest byte: #123456 has
        // red 0x12, green 0x34 and blue 0x56, giving 0x00563412.
        EXPECT_EQ(skin.text, 0x00563412u);
        EXPECT_EQ(skin.captionHeight, 40);
    }
}

TEST_F(SkinCompiler, TakesCommentsBlankLinesTabsAndWindowsLineEnds) {
    // The value ends up with a space and a tab before it and a tab after it, so both must be
    // accepted as separators and trimmed at the end.
    std::string text = "# a comment\n\n   # an indented comment\n" + withValue(base_, "mark.size", "\t11\t");
    std::string crlf;
    for (char c : text) {
        // Every newline gains a carriage return, including those of comments and blank lines, so a
        // blank line reaches skinc as a lone carriage return.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(compile(crlf, outputPath()), 0);
    const std::vector<uint8_t> bytes = readBytes(outputPath());
    Skin skin{};
    ASSERT_TRUE(readSkin(bytes.data(), static_cast<uint32_t>(bytes.size()), skin));
    EXPECT_EQ(skin.markSize, 11);
}

TEST_F(SkinCompiler, RejectsABadCommandLineAndAMissingSource) {
    const std::string skinc = std::string("'") + SKINC_PATH + "'";
    // compile always writes a source and passes two arguments, so these cases need a runner that
    // takes the command as it is.
    auto run = [](const std::string& command) {
        const int status = std::system((command + " 2>/dev/null").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Exit status 2 means the wrong number of arguments; a well-formed command whose source cannot
    // be opened gives 1, like a bad source.
    EXPECT_EQ(run(skinc), 2);
    EXPECT_EQ(run(skinc + " only-one-argument"), 2);
    EXPECT_EQ(run(skinc + " '" + (dir_ / "absent.skin").string() + "' '" + outputPath() + "'"), 1);
    EXPECT_FALSE(fs::exists(outputPath()));
}

}  // namespace
