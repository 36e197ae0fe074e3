#include "platform/backends/sdl/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace {

using platform::DynamicLibrary;

TEST(DynamicLibraryTest, FindsFunctionsByNameAndSaysWhatIsMissing) {
    DynamicLibrary library("libSDL2_ttf-2.0.so.0");
    int (*init)() = nullptr;
    library.find(init, "TTF_Init");
    EXPECT_NE(init, nullptr);
    EXPECT_TRUE(library.complete()) << library.problem();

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

}  // namespace
