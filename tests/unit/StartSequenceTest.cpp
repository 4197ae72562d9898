/*
 * Runs the whole program on the fake platform and checks the order of its main steps. runProgram
 * turns the ExitCalled exception that ends programMain into an exit code, and milestones reduces
 * the fake's long call log to a few prefixes that can be compared as a list. The fake must be
 * reset, and any files or unwritable folders set up, before the run.
 */
#include <gtest/gtest.h>

#include "app/ProgramMain.h"
#include "tests/unit/FakePlatform.h"

namespace {

const std::string kSystemLibrary = "C:\\windows\\system32\\SkinH_EL.dll";

// The calls of interest, in the order they were made.
std::vector<std::string> milestones(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const auto& call : calls)
        for (const char* prefix : {"writeFile C:\\windows", "loadFirstWindow", "callSkinAttach", "runEventLoop", "exitProgram"})
            if (call.rfind(prefix, 0) == 0) out.push_back(prefix);
    return out;
}

int runProgram() {
    try {
        programMain();
    } catch (const ExitCalled& exit) {
        return exit.code;
    }
    // A normal return is itself a failure, and -1 keeps it apart from the expected exit code 0.
    ADD_FAILURE() << "programMain returned";
    return -1;
}

TEST(StartSequence, InstallsOpensMainWindowRunsTheLoopAndExitsWithZero) {
    resetFake();
    EXPECT_EQ(runProgram(), 0);
    // The library is in place before the window exists, and so before the skin is attached.
    EXPECT_EQ(milestones(fake().calls), (std::vector<std::string>{"writeFile C:\\windows", "loadFirstWindow", "callSkinAttach",
                                                                   "runEventLoop", "exitProgram"}));
    EXPECT_EQ(fake().calls.back(), "exitProgram 0");
}

TEST(StartSequence, ComesUpTheSameWhetherTheLibraryIsThereOrCannotBeWritten) {
    enum class Library { present, unwritable };
    for (const Library library : {Library::present, Library::unwritable}) {
        resetFake();
        if (library == Library::present) fake().files[kSystemLibrary] = FakeFile{"old", 1};
        if (library == Library::unwritable) fake().unwritableFolders.insert("C:\\windows\\system32\\");
        EXPECT_EQ(runProgram(), 0);
        const auto order = milestones(fake().calls);
        // Only the last four milestones are compared, because a write attempt may come before
        // them. The subtraction needs at least four entries.
        const std::vector<std::string> rest(order.end() - 4, order.end());
        EXPECT_EQ(rest, (std::vector<std::string>{"loadFirstWindow", "callSkinAttach", "runEventLoop", "exitProgram"}));
        EXPECT_EQ(fake().windows.count("MainWindow"), 1u);
        if (library == Library::present) {
            EXPECT_EQ(fake().files[kSystemLibrary].bytes, "old");
        }
    }
}

}  // namespace
