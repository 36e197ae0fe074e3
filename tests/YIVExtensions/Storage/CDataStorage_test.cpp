/*
 * Checks that integers pass through the installed bridge call for call while texts reach no
 * bridge, with a fresh recorder per test keeping the call lists independent.
 */
#include "YIVExtensions/YIVCommon/Storage/CDataStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingBridges.h"

namespace {

TEST(CDataStorageTest, IntegersGoThroughTheStartupBridge) {
    support::RecordingBridges java;
    EXPECT_EQ(CDataStorage::getInteger("best", -1), -1) << "never set";
    CDataStorage::setInteger("best", 2147483647);
    EXPECT_EQ(CDataStorage::getInteger("best", 0), 2147483647);
    EXPECT_EQ(java.calls(), (std::vector<std::string>{"getInt(best,-1)", "setInt(best,2147483647)", "getInt(best,0)"}));
}

TEST(CDataStorageTest, TextsAreNotStored) {
    support::RecordingBridges java;
    EXPECT_FALSE(setString("name", "Zuk"));
    std::string text = "as it was";
    // The output argument stays untouched on failure, so a caller can preset its default there.
    EXPECT_FALSE(getString("name", text));
    EXPECT_EQ(text, "as it was");
    EXPECT_TRUE(java.calls().empty());
}

}  // namespace
