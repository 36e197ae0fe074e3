/*
 * Starts the asset checker as its own process on a folder assembled for the test, then judges it
 * by exit status and printed text. A complete set must exit with 0 and print only its summary,
 * while each fault must exit with 1 and print a line naming the file at fault.
 */
#include <string>

#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

// The checker runs on a copy of the small fixture set, with the files of one fault folder
// laid over it.
class AssetCheckTest : public GeneratorTest {
protected:
    int check(const std::string& fault = "") {
        const std::string fixtures = ZUKDAX_FIXTURES "/assetcheck/";
        // This copy has no overwrite option, so it throws if the files are already there; the
        // assets folder must be gone before each call.
        fs::copy(fixtures + "good", mDir / "assets", fs::copy_options::recursive);
        if (!fault.empty())
            fs::copy(fixtures + fault, mDir / "assets",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return run(std::string(ZUKDAX_ASSETCHECK) + " " + quoted((mDir / "assets").string()) + " " +
                   quoted(fixtures + "required.txt"));
    }
};

TEST_F(AssetCheckTest, PassesOnACompleteSet) {
    EXPECT_EQ(check(), 0) << output();
    // Problem lines start with the set's folder, so its absence shows that nothing was reported.
    EXPECT_EQ(output().find("ResourceTiny/"), std::string::npos) << output();
    EXPECT_NE(output().find("assetcheck: 1 resource sets, no problems\n"), std::string::npos) << output();
}

TEST_F(AssetCheckTest, ReportsEachFaultInOneLineWithItsFile) {
    struct Case {
        const char* fault;
        const char* line;
    } cases[] = {
        {"missing-frame", "ResourceTiny/Layouts/menu.xml: entry 1 (CCSprite) frame \"sun\" is in none of its sheets\n"},
        {"dangling-text", "ResourceTiny/Layouts/menu.xml: text id \"txt_goodbye\" has no usable entry in "
                          "ResourceTiny/Localization/EN/string.xml\n"},
        {"tab-ring", "ResourceTiny/Layouts/menu.tab: going down from \"btnno\" comes back to \"btnno\": a ring\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Without this the second case would fail in the copy of the good set, and one fault's
        // files could stay for the next case.
        fs::remove_all(mDir / "assets");
        EXPECT_EQ(check(c.fault), 1);
        EXPECT_NE(output().find(c.line), std::string::npos) << output();
    }
}

}  // namespace
}  // namespace tools_tests
