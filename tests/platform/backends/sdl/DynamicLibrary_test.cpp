/*
 * Opens shared libraries at run time and checks how function pointers are filled in and how gaps
 * are reported. A library object goes on accepting lookups after a failure and keeps the problem
 * for later, so a caller can look up a whole table and ask once whether it is complete. The last
 * test checks this through an optional result and the log.
 */
#include "platform/backends/sdl/DynamicLibrary.h"

#include <gtest/gtest.h>

#include "platform/base/RecordingLogSink.h"

namespace {

using platform::DynamicLibrary;

TEST(DynamicLibraryTest, FindsFunctionsByNameAndSaysWhatIsMissing) {
    DynamicLibrary library("libSDL2_ttf-2.0.so.0");
    int (*init)() = nullptr;
    library.find(init, "TTF_Init");
    EXPECT_NE(init, nullptr);
    EXPECT_TRUE(library.complete()) << library.problem();

    // The pointer starts with a value that is not null, so null afterwards proves that find()
    // wrote to it.
    void (*missing)() = reinterpret_cast<void (*)()>(1);
    library.find(missing, "TTF_NoSuchFunction");
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(library.complete());
    EXPECT_EQ(library.problem(), "no function TTF_NoSuchFunction");
}

TEST(DynamicLibraryTest, ALibraryThatCannotBeOpenedFindsNothing) {
    DynamicLibrary library("libzukdax-no-such-library.so.0");
    EXPECT_FALSE(library.complete());
    EXPECT_NE(library.problem().find("libzukdax-no-such-library.so.0"), std::string::npos) << library.problem();
    int (*init)() = reinterpret_cast<int (*)()>(1);
    library.find(init, "TTF_Init");
    EXPECT_EQ(init, nullptr);
}

struct Table {
    int (*init)();
    void (*quit)();
};

TEST(DynamicLibraryTest, ATableOfFunctionsIsWholeOrNoneWithOneLogLine) {
    platform::RecordingLogSink log;
    auto findAll = [](DynamicLibrary& library, Table& table) {
        library.find(table.init, "TTF_Init");
        library.find(table.quit, "TTF_Quit");
    };
    const std::optional<Table> table =
        DynamicLibrary::functions<Table>("libSDL2_ttf-2.0.so.0", "Test", "testing without it", findAll);
    ASSERT_TRUE(table);
    EXPECT_NE(table->init, nullptr);
    EXPECT_NE(table->quit, nullptr);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_FALSE(DynamicLibrary::functions<Table>("libzukdax-no-such-library.so.0", "Test", "testing without it", findAll));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "Test");
    // Calling rfind with position 0 tests for a prefix; the text after the colon is left open.
    EXPECT_EQ(log.lines()[0].text.rfind("Cannot open libzukdax-no-such-library.so.0, testing without it: ", 0), 0u)
        << log.lines()[0].text;
}

}  // namespace
