/*
 * Runs the icon generator into mDir and holds each file it writes to the committed bytes and,
 * outside the scalable folder, to the pixel size its top folder is named after.
 */
#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

const fs::path kCommittedIcons = ZUKDAX_FIXTURES "/../../packaging/icons";

TEST_F(GeneratorTest, IconMakeGivesTheCommittedIconsAtTheSizeOfTheirThemeFolders) {
    ASSERT_EQ(run(tool("iconmake/iconmake.py") + " " + quoted(mDir.string())), 0) << output();
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(mDir)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), mDir);
        SCOPED_TRACE(relative.string());
        EXPECT_TRUE(readBytes(entry.path()) == readBytes(kCommittedIcons / relative));
        const std::string folder = relative.begin()->string();  // "48x48" or "scalable"
        // Leaves before the count: a scalable file has only its bytes compared, so the 13 below
        // counts sized icons alone.
        if (folder == "scalable") continue;
        const platform::ImageDecoder::Image icon = decode(entry.path());
        EXPECT_EQ(std::to_string(icon.width) + "x" + std::to_string(icon.height), folder);
        ++compared;
    }
    EXPECT_EQ(compared, 13) << "every size of the hicolor theme";
}

}  // namespace
}  // namespace tools_tests
