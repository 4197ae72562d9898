#include <gtest/gtest.h>

#include "app/ProgramMain.h"
#include "tests/unit/FakePlatform.h"

namespace {

std::vector<std::string> callsStartingWith(const std::vector<std::string>& calls, const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        for (const auto& p : prefixes)
            if (c.rfind(p, 0) == 0) out.push_back(p);
    return out;
}

TEST(StartSequence, InstallsThenOpensMainWindowThenRunsTheLoopAndExitsWithZero) {
    resetFake();
    try {
        programMain();
        FAIL() << "programMain returned";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.code, 0);
    }
    const auto& calls = fake().calls;
    // The engine library is in place before the window exists, so before the skin is attached.
    const auto order = callsStartingWith(calls, {"writeFile C:\\windows\\system32\\SkinH_EL.dll", "loadFirstWindow MainWindow",
                                                 "callSkinAttach", "runEventLoop", "exitProgram 0"});
    EXPECT_EQ(order, (std::vector<std::string>{"writeFile C:\\windows\\system32\\SkinH_EL.dll", "loadFirstWindow MainWindow",
                                                "callSkinAttach", "runEventLoop", "exitProgram 0"}));
    EXPECT_EQ(calls.back(), "exitProgram 0");
}

}  // namespace
