/*
 * Checks how hosts::defaultAssetFolder chooses between a folder given relative to the program's
 * own and a fallback path, in a temporary prefix that is filled step by step and removed at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hosts/common/AssetFolder.h"
#include "support/TempPath.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetFolderTest, TheInstalledTreeBesideTheProgramElseTheTreeItWasBuiltFrom) {
    const fs::path prefix = support::tempPath("prefix");
    fs::create_directories(prefix / "bin");
    // No program file is created; its path alone is enough to reach the folder.
    const fs::path program = prefix / "bin" / "zukdax-headless";
    EXPECT_EQ(hosts::defaultAssetFolder(program, "../share/zukdax", "/src/assets"), "/src/assets")
        << "nothing installed: the tree the program was built from";
    fs::create_directories(prefix / "share" / "zukdax");
    EXPECT_EQ(hosts::defaultAssetFolder(program, "../share/zukdax", "/src/assets"),
              (prefix / "share" / "zukdax").string());
    EXPECT_EQ(hosts::defaultAssetFolder({}, "../share/zukdax", "/src/assets"), "/src/assets")
        << "no program path known";
    fs::remove_all(prefix);
}

}  // namespace
