/*
 * Runs attachSkin on the fake platform and checks the path and password it hands back, the files
 * it writes and what reaches the engine call. The fake is global and keeps files, counters and the
 * call log between calls, so each scenario begins with resetFake. Path and password are in-out
 * arguments, which is why the tests set them beforehand and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/Handlers.h"
#include "skin/AttachSkin.h"
#include "skin/SkinCatalogue.h"
#include "tests/unit/FakePlatform.h"

namespace {

// The explicit size keeps zero bytes inside the image, which a plain C string conversion would cut
// at. A name absent from the catalogue gives an empty string.
std::string imageOf(const char* name) {
    for (const SkinEntry& e : SkinCatalogue)
        if (std::strcmp(e.name, name) == 0) return std::string(reinterpret_cast<const char*>(e.image.data), e.image.size);
    return std::string();
}

TEST(AttachSkin, BuildsTheCataloguePathClampingOutOfRangeNumbersToAero) {
    struct Case {
        std::int32_t number;
        const char* name;
    };
    // 1 is the first valid number and 23 the last, so 0 and 24 sit just outside the range and
    // INT32_MIN is the far end.
    const Case cases[] = {{0, "aero"}, {-1, "aero"}, {24, "aero"}, {INT32_MIN, "aero"}, {1, "aero"},
                          {13, "itunes"}, {23, "xmp"}, {15, "office2007"}};
    for (const Case& c : cases) {
        resetFake();
        Text path;
        Text password;
        attachSkin(c.number, path, password, PasswordGiven::no);
        const std::string expected = std::string("C:\\temp\\") + c.name + ".she";
        EXPECT_EQ(path, expected) << c.number;
        // This has to stop the test before the next line, because files[expected] would insert an
        // empty entry for a missing file.
        ASSERT_EQ(fake().files.count(expected), 1u) << c.number;
        EXPECT_EQ(fake().files[expected].bytes, imageOf(c.name)) << c.number;
        ASSERT_EQ(fake().attaches.size(), 1u);
        EXPECT_EQ(fake().attaches[0].path, expected);
    }
}

TEST(AttachSkin, UsesAGivenExistingFileAsItIs) {
    resetFake();
    fake().files["D:\\skins\\mine.she"] = FakeFile{".SHE custom", 7};
    Text path = "D:\\skins\\mine.she";
    Text password;
    // 99 is out of range and would lead to aero if the number were used, so an unchanged path
    // shows that the existing file wins.
    attachSkin(99, path, password, PasswordGiven::no);
    EXPECT_EQ(path, "D:\\skins\\mine.she");
    EXPECT_EQ(fake().writeCount, 0);
    EXPECT_EQ(fake().attaches.at(0).path, "D:\\skins\\mine.she");
    // Code 11 is the temporary folder lookup, the first step of building a catalogue path; it must
    // not happen here.
    for (const auto& call : fake().calls) EXPECT_NE(call, "specialFolder 11");
}

TEST(AttachSkin, ReplacesAGivenPathThatNamesNoFile) {
    resetFake();
    Text path = "D:\\gone.she";
    Text password;
    attachSkin(13, path, password, PasswordGiven::no);
    EXPECT_EQ(path, "C:\\temp\\itunes.she");
    EXPECT_EQ(fake().attaches.at(0).path, "C:\\temp\\itunes.she");
}

TEST(AttachSkin, NeverTestsAnEmptyGivenPath) {
    resetFake();
    Text path;
    Text password;
    attachSkin(13, path, password, PasswordGiven::no);
    // With the folder lookup as the first logged call, no fileExists can have come before it.
    EXPECT_EQ(fake().calls.front(), "specialFolder 11");
}

TEST(AttachSkin, AttachesAnExistingFileAtTheBuiltPathWithoutRewritingIt) {
    // Neither an empty file nor one with foreign content is replaced: existence alone decides. The
    // stamp of 5 would change on a rewrite even if the bytes came out equal.
    for (const std::string& existing : {std::string(), std::string("not a skin at all")}) {
        resetFake();
        fake().files["C:\\temp\\itunes.she"] = FakeFile{existing, 5};
        Text path;
        Text password;
        attachSkin(13, path, password, PasswordGiven::no);
        EXPECT_EQ(fake().writeCount, 0);
        EXPECT_EQ(fake().files["C:\\temp\\itunes.she"].bytes, existing);
        EXPECT_EQ(fake().files["C:\\temp\\itunes.she"].stamp, 5);
        EXPECT_EQ(fake().attaches.at(0).path, "C:\\temp\\itunes.she");
    }
}

TEST(AttachSkin, FailedWriteStillCallsTheEngineWithTheBuiltPath) {
    resetFake();
    // The entry needs its trailing backslash, since writeFile compares it with the folder part
    // including that character.
    fake().unwritableFolders.insert("C:\\temp\\");
    Text path;
    Text password;
    attachSkin(13, path, password, PasswordGiven::no);
    EXPECT_EQ(fake().files.count("C:\\temp\\itunes.she"), 0u);
    EXPECT_EQ(fake().attaches.at(0).path, "C:\\temp\\itunes.she");
}

TEST(AttachSkin, OmittedPasswordBecomesTheEmptyTextAndReachesTheEngineAsAnEmptyString) {
    resetFake();
    Text path;
    // The old text must be cleared, and the engine must still get a pointer to an empty string,
    // not null.
    Text password = "left over";
    attachSkin(13, path, password, PasswordGiven::no);
    EXPECT_EQ(password, "");
    EXPECT_FALSE(fake().attaches.at(0).passwordIsNull);
    EXPECT_EQ(fake().attaches.at(0).password, "");
}

TEST(AttachSkin, GivenPasswordIsPassedOnUnchanged) {
    // The empty text is tried too: given explicitly, it must also arrive as a non-null empty
    // string.
    for (const Text& given : {Text("secret"), Text()}) {
        resetFake();
        Text path;
        Text password = given;
        attachSkin(13, path, password, PasswordGiven::yes);
        EXPECT_EQ(password, given);
        EXPECT_FALSE(fake().attaches.at(0).passwordIsNull);
        EXPECT_EQ(fake().attaches.at(0).password, given);
    }
}

TEST(AttachSkin, EmptyTemporaryFolderGivesTheBareName) {
    resetFake();
    // Folder and file name are joined without adding a separator, so an empty folder leaves no
    // leading backslash.
    fake().folders[tempFolderCode] = "";
    Text path;
    Text password;
    attachSkin(0, path, password, PasswordGiven::no);
    EXPECT_EQ(path, "aero.she");
    EXPECT_EQ(fake().files.count("aero.she"), 1u);
    EXPECT_EQ(fake().attaches.at(0).path, "aero.she");
}

TEST(AttachSkin, MainWindowCreationAttachesItunesFromTheTemporaryFolder) {
    resetFake();
    onMainWindowCreated();
    // Comparing the whole log fixes the order: the file is looked for before it is written, and
    // written before the engine is called.
    EXPECT_EQ(fake().calls, (std::vector<std::string>{"specialFolder 11", "fileExists C:\\temp\\itunes.she",
                                                       "writeFile C:\\temp\\itunes.she", "callSkinAttach C:\\temp\\itunes.she"}));
    EXPECT_EQ(fake().files["C:\\temp\\itunes.she"].bytes, imageOf("itunes"));
    onMainWindowCreated();  // a second start attaches the file it finds
    EXPECT_EQ(fake().writeCount, 1);
    EXPECT_EQ(fake().attaches.size(), 2u);
}

}  // namespace
