/*
 * Runs installSkinEngine against the fake platform and reads the result from the fake's file
 * table, write counter and call log. The fake is shared state, so each test resets it first, then
 * seeds files or folders, and only then installs. The return value is 0 in every case tested,
 * which is why the outcome is judged from the fake.
 */
#include <gtest/gtest.h>

#include "resources/SkinEngineImage.h"
#include "skin/SkinEngineInstall.h"
#include "tests/unit/FakePlatform.h"

namespace {

const std::string kSystemLibrary = "C:\\windows\\system32\\SkinH_EL.dll";

std::string imageBytes() { return std::string(reinterpret_cast<const char*>(kSkinEngineImage.data), kSkinEngineImage.size); }

TEST(SkinEngineInstall, WritesTheWholeLibraryWhenNoneIsThere) {
    resetFake();
    EXPECT_EQ(installSkinEngine(), 0);
    ASSERT_EQ(fake().files.count(kSystemLibrary), 1u);
    EXPECT_EQ(fake().files[kSystemLibrary].bytes.size(), 704620u);
    EXPECT_EQ(fake().files[kSystemLibrary].bytes, imageBytes());
    // The whole log is compared, so an extra call or a changed order fails too.
    EXPECT_EQ(fake().calls, (std::vector<std::string>{"specialFolder 10", "fileExists " + kSystemLibrary,
                                                       "writeFile " + kSystemLibrary}));
}

TEST(SkinEngineInstall, LeavesAnyFileOfThatNameUntouched) {
    // An empty file, one with other content and a truncated copy: existence alone decides, not
    // size or content.
    for (const std::string& existing : {std::string(), std::string("an older build"), imageBytes().substr(0, 1000)}) {
        resetFake();
        fake().files[kSystemLibrary] = FakeFile{existing, 42};
        EXPECT_EQ(installSkinEngine(), 0);
        EXPECT_EQ(fake().writeCount, 0);
        EXPECT_EQ(fake().files[kSystemLibrary].bytes, existing);
        EXPECT_EQ(fake().files[kSystemLibrary].stamp, 42);
    }
}

TEST(SkinEngineInstall, SecondStartWritesNothing) {
    resetFake();
    installSkinEngine();
    const int stamp = fake().files[kSystemLibrary].stamp;
    installSkinEngine();
    // The count spans both calls, so the one write belongs to the first.
    EXPECT_EQ(fake().writeCount, 1);
    EXPECT_EQ(fake().files[kSystemLibrary].stamp, stamp);
}

TEST(SkinEngineInstall, EmptyFolderTextUsesTheBareNameInTheCurrentDirectory) {
    resetFake();
    fake().folders[systemFolderCode] = "";
    EXPECT_EQ(installSkinEngine(), 0);
    // With no folder text the name stands alone, without a leading backslash.
    EXPECT_EQ(fake().calls, (std::vector<std::string>{"specialFolder 10", "fileExists SkinH_EL.dll", "writeFile SkinH_EL.dll"}));
    EXPECT_EQ(fake().files.count("SkinH_EL.dll"), 1u);
}

TEST(SkinEngineInstall, FailedWriteIsNotRetriedOrReportedAndLeavesNoFile) {
    resetFake();
    fake().unwritableFolders.insert("C:\\windows\\system32\\");
    EXPECT_EQ(installSkinEngine(), 0);
    // The counter includes failed attempts: it reads 1 although no file results.
    EXPECT_EQ(fake().writeCount, 1);
    EXPECT_EQ(fake().files.count(kSystemLibrary), 0u);
    for (const auto& call : fake().calls) EXPECT_EQ(call.find("showMessage"), std::string::npos) << call;
}

}  // namespace
