/*
 * Reads files through the shared FileUtils and checks how a name becomes a path: through the
 * resource directory, the search root and the current language. The settings live in the shared
 * object, so the fixture resets them around each test. The tests also cover names that must not be
 * read, and the pop-up and log lines that failures leave behind.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "AssetTest.h"
#include "support/TempPath.h"

namespace {

using FileUtilsTest = AssetTest;

TEST_F(FileUtilsTest, LooksInTheResourceDirectoryBeforeTheSearchRoot) {
    files().setResourceDirectory("Resource480x320");
    EXPECT_EQ(files().getResourceDirectory(), "Resource480x320/");
    // The file exists in both places with different text, so the text tells which copy was found.
    EXPECT_EQ(read("both.txt"), "resource set");
    EXPECT_EQ(read("root-only.txt"), "only at the root");
    EXPECT_EQ(files().fullPathForFilename("both.txt"), std::string(kRoot) + "/Resource480x320/both.txt");
    EXPECT_TRUE(files().isFileExist("root-only.txt"));

    // An absolute path is used directly and may point outside the search root, unlike the climbing
    // relative names tested below.
    EXPECT_EQ(read(ZUKDAX_FIXTURES "/io/outside.txt"), "outside the asset tree\n");
    EXPECT_EQ(files().fullPathForFilename("nothing.txt"), "nothing.txt");
    EXPECT_FALSE(files().isFileExist("nothing.txt"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesOnly) {
    // Starts with a stale byte to show that the buffer is emptied, both by reading an empty file
    // and by a failed read.
    std::vector<unsigned char> data{'x'};
    EXPECT_TRUE(files().getFileData("empty.txt", data));
    EXPECT_TRUE(data.empty());

    data = {'x'};
    files().setPopupNotify(false);
    EXPECT_FALSE(files().getFileData("Localization", data)) << "a folder is not a file";
    EXPECT_TRUE(data.empty());
}

TEST_F(FileUtilsTest, EnglishPathsAreReadFromTheCurrentLanguage) {
    EXPECT_EQ(read("Localization/EN/greeting.txt"), "hello");
    files().setLanguageCode("FR");
    EXPECT_EQ(read("Localization/EN/greeting.txt"), "bonjour");
    EXPECT_EQ(files().fullPathForFilename("Localization/EN/greeting.txt"),
              std::string(kRoot) + "/Localization/FR/greeting.txt");
    // The language folder is replaced even when no file is found, but the name then stays relative
    // instead of gaining the search root.
    EXPECT_EQ(files().fullPathForFilename("Localization/EN/none.txt"), "Localization/FR/none.txt");
}

TEST_F(FileUtilsTest, AFullPathNamesTheFileFoundEvenBelowAFolderNamedEN) {
    // The asset tree itself lies below a folder called "EN".
    const std::filesystem::path root = std::filesystem::path(support::tempPath("tree")) / "EN" / "assets";
    for (const auto& [language, text] : {std::pair{"EN", "hello"}, std::pair{"FR", "bonjour"}}) {
        std::filesystem::create_directories(root / "Localization" / language);
        std::ofstream(root / "Localization" / language / "greeting.txt") << text;
    }
    files().setSearchRoot(root.string());
    files().setLanguageCode("FR");
    const std::string full = files().fullPathForFilename("Localization/EN/greeting.txt");
    EXPECT_EQ(full, (root / "Localization" / "FR" / "greeting.txt").string());
    EXPECT_TRUE(files().isFileExist(full));
    // Resolving a full path again must change nothing. If every "EN" folder were replaced, the one
    // above the assets would be too, and the result would name a folder that does not exist.
    EXPECT_EQ(files().fullPathForFilename(full), full);
    EXPECT_EQ(read(full), "bonjour");
    // The language is still FR here, yet a full path into the EN folder is not redirected.
    EXPECT_EQ(read((root / "Localization" / "EN" / "greeting.txt").string()), "hello") << "used as it is";
    // Two levels up from assets, past "EN", is the temporary tree itself, so the whole of it is
    // removed.
    std::filesystem::remove_all(root.parent_path().parent_path());
}

TEST_F(FileUtilsTest, LanguageIsAcceptedOnlyWithItsProbeFile) {
    struct Case {
        int index;
        bool accepted;
        const char* code;
    };
    // A refused index can still change the code: 4, 1 and 6 leave "DE", "ZH" and "RU" set although
    // the call returns false. The indexes 7 and -1 select no language and keep the "IT" set before
    // each call.
    const Case cases[] = {
        {0, true, "EN"},  {2, true, "FR"},  {4, false, "DE"},  // DE has a folder but no probe
        {1, false, "ZH"}, {6, false, "RU"}, {7, false, "IT"}, {-1, false, "IT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        files().setLanguageCode("IT");
        EXPECT_EQ(files().setLanguageType(c.index), c.accepted);
        EXPECT_EQ(files().getLanguageCode(), c.code);
    }
    EXPECT_TRUE(files().isPopupNotify());
    EXPECT_TRUE(mMessages.shown().empty()) << "the probe never shows the missing-file pop-up";
}

TEST_F(FileUtilsTest, NamesThatClimbOutOfTheTreeAreRefused) {
    files().setPopupNotify(false);
    for (const char* name : {"../outside.txt", "Localization/../../outside.txt", ".."}) {
        SCOPED_TRACE(name);
        // Cleared for each name so that the count below means one log line per refusal.
        mLog.clear();
        EXPECT_EQ(read(name), "<unreadable>");
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
    // Two dots refuse a name only when they form a whole path component.
    EXPECT_EQ(read("notes..txt"), "dots inside a name");
}

TEST_F(FileUtilsTest, MissingFilePopUpNamesTheFileWhileSwitchedOn) {
    files().setLanguageCode("FR");
    EXPECT_EQ(read("Localization/EN/none.txt"), "<unreadable>");
    ASSERT_EQ(mMessages.shown().size(), 1u);
    // The pop-up names the path after the language was applied, FR rather than the EN that was
    // asked for.
    EXPECT_NE(mMessages.shown()[0].message.find("Localization/FR/none.txt"), std::string::npos);
    EXPECT_EQ(mMessages.shown()[0].title, "Missing file");

    files().setPopupNotify(false);
    EXPECT_EQ(read("none.txt"), "<unreadable>");
    // Still the one message from before: the second missing file added none.
    EXPECT_EQ(mMessages.shown().size(), 1u);
}

}  // namespace
