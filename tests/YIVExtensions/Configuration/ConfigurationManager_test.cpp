/*
 * Checks how ConfigurationManager builds its settings from start tags, from numbered files and
 * from the version it is given. Tags act one after another on the settings as they stand, so their
 * order matters: some count only while the feature they belong to is switched on. One test feeds
 * tags in by hand and another parses fixture folders, and both compare a complete snapshot of the
 * settings. The manager and the file utilities are shared objects, reset between tests, and the
 * manager also between cases.
 */
#include "YIVExtensions/YIVCommon/Configuration/ConfigurationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "support/RecordingMessageBox.h"

namespace {

using yiv::ConfigurationManager;

// Everything the accessors answer, so that a case can state all of it at once.
struct Settings {
    bool ads;
    std::string sdk;
    bool splash;
    std::int32_t timeout;
    std::string splashPath;
    bool handset;

    friend bool operator==(const Settings&, const Settings&) = default;
    // Lets the test framework print both snapshots in readable form when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Settings& s) {
        return out << "{ads " << s.ads << " sdk " << s.sdk << " splash " << s.splash << " timeout " << s.timeout
                   << " path '" << s.splashPath << "' handset " << s.handset << "}";
    }
};

class ConfigurationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager().reset(); }
    // The file utilities are reset too, since a test may have pointed their search root at a
    // fixture folder.
    void TearDown() override {
        manager().reset();
        platform::FileUtils::shared().reset();
    }

    static ConfigurationManager& manager() { return *ConfigurationManager::sharedConfigurationManager(); }

    static Settings settings() {
        ConfigurationManager& m = manager();
        // The accessor gives null while no path is set. The snapshot turns that into an empty
        // string, so the two cannot be told apart here.
        const char* path = m.getCustomSplashPath();
        return {m.enableAds(),     m.getAdSDK(),     m.enableSplashScreen(),
                m.splashTimeout(), path ? path : "", m.ifHandsetEnabled()};
    }

    platform::RecordingMessageBox mMessageBoxes;
    platform::RecordingLogSink mLog;
};

TEST_F(ConfigurationManagerTest, StartsWithTheBuildDefaults) {
    ConfigurationManager& m = manager();
    EXPECT_FALSE(m.enableAds());
    EXPECT_FALSE(m.enableSplashScreen());
    EXPECT_TRUE(m.enableGameLoadingScreen());
    EXPECT_EQ(m.splashTimeout(), 3);
    EXPECT_FALSE(m.ifHandsetEnabled());
    EXPECT_EQ(m.getCustomSplashPath(), nullptr);
    EXPECT_STREQ(m.getVersionNumber(), "");
    EXPECT_STREQ(m.getAdSDK(), "MopUb");
    // Asked twice to show that reading the name does not change it.
    EXPECT_STREQ(m.getAdSDK(), "MopUb");
}

// A start tag as the parser would report it, without the closing null that startElement expects
// after the last pair.
struct Tag {
    const char* name;
    std::vector<const char*> attributes;  // name, value, name, value, ...
};

struct RuleCase {
    const char* what;
    std::vector<Tag> tags;
    Settings expected;  // ads, SDK, splash, time-out, splash path, handset
};

TEST_F(ConfigurationManagerTest, EachStartTagAppliesItsRuleToTheSettingsAsTheyStand) {
    // Three cases show how a time-out is read. In "  -7s" the leading blanks are skipped, the sign
    // is taken and reading stops at the s, giving -7. "soon" has no digits and gives 0.
    // 99999999999 does not fit into 32 bits and is held at INT32_MAX, 2147483647.
    const std::vector<RuleCase> cases = {
        {"ads on, then its SDK",
         {{"ads", {"support", "on"}}, {"ads-sdk", {"name", "AdMob"}}},
         {true, "AdMob", false, 3, "", false}},
        {"SDK named before ads are on",
         {{"ads-sdk", {"name", "AdMob"}}, {"ads", {"support", "on"}}},
         {true, "MopUb", false, 3, "", false}},
        {"ads off again keeps the SDK name",
         {{"ads", {"support", "on"}}, {"ads-sdk", {"name", "AdMob"}}, {"ads", {"support", "off"}}},
         {false, "AdMob", false, 3, "", false}},
        {"switch values are compared exactly",
         {{"ads", {"support", "ON"}}, {"splash", {"support", "yes"}}, {"handset", {"support", "On"}}},
         {false, "MopUb", false, 3, "", false}},
        {"handset cannot be switched off",
         {{"handset", {"support", "on"}}, {"handset", {"support", "off"}}},
         {false, "MopUb", false, 3, "", true}},
        {"splash off ignores time-out and path",
         {{"splash", {"support", "off"}}, {"splash-timeout", {"timeout", "9"}}, {"splash-path", {"path", "a.png"}}},
         {false, "MopUb", false, 3, "", false}},
        {"splash on takes a signed time-out and the path",
         {{"splash", {"support", "on"}}, {"splash-timeout", {"timeout", "  -7s"}}, {"splash-path", {"path", "a.png"}}},
         {false, "MopUb", true, -7, "a.png", false}},
        {"time-out without digits",
         {{"splash", {"support", "on"}}, {"splash-timeout", {"timeout", "soon"}}},
         {false, "MopUb", true, 0, "", false}},
        {"time-out beyond 32 bits",
         {{"splash", {"support", "on"}}, {"splash-timeout", {"timeout", "99999999999"}}},
         {false, "MopUb", true, INT32_MAX, "", false}},
        {"first attribute of a name counts",
         {{"ads", {"support", "on", "support", "off"}}},
         {true, "MopUb", false, 3, "", false}},
        {"missing attributes and other elements change nothing",
         {{"ads", {"enabled", "on"}},
          {"advert", {"support", "on"}},
          {"splash", {"support", "on"}},
          {"splash-timeout", {}},
          {"splash-path", {"timeout", "1"}},
          {"Handset", {"support", "on"}}},
         {false, "MopUb", true, 3, "", false}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        manager().reset();
        for (const Tag& tag : c.tags) {
            // Copied because the cases are constant and the list needs a null at its end, where
            // startElement stops reading. A tag without attributes becomes a list holding just
            // that null.
            std::vector<const char*> attributes = tag.attributes;
            attributes.push_back(nullptr);
            manager().startElement(nullptr, tag.name, attributes.data());
        }
        EXPECT_EQ(settings(), c.expected);
    }
}

// A fixture folder and the settings that must stand once its files have been read.
struct WalkCase {
    const char* folder;  // under the fixtures' config/
    Settings expected;   // ads, SDK, splash, time-out, splash path, handset
};

TEST_F(ConfigurationManagerTest, ReadsTheNumberedFilesUntilOneIsMissingEmptyOrBroken) {
    // In override the splash ends up off but keeps a time-out of 5 and a path. Those are accepted
    // only while the splash is on, so they were read before it was switched off, and switching off
    // does not clear them. missing-first leaves the build defaults untouched.
    const std::vector<WalkCase> cases = {
        {"missing-first", {false, "MopUb", false, 3, "", false}},
        {"sdk-before-ads", {true, "MopUb", false, 3, "", false}},
        {"example", {true, "AdMob", true, 5, "", false}},
        {"override", {false, "AdMob", false, 5, "Splash/second.png", true}},
        {"cut-off", {true, "AdMob", true, 7, "", false}},
        {"empty-second", {false, "MopUb", true, 3, "", false}},
    };
    platform::FileUtils& files = platform::FileUtils::shared();
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.folder);
        manager().reset();
        files.setSearchRoot(std::string(ZUKDAX_FIXTURES "/config/") + c.folder);
        // The answer is true even where the first file is missing: running out of files is the
        // normal end of the walk.
        EXPECT_TRUE(manager().parseConfigFile());
        EXPECT_EQ(settings(), c.expected);
        // The walk must leave the file utilities' pop-up setting switched on, so that other
        // missing files are still reported.
        EXPECT_TRUE(files.isPopupNotify());
    }
    EXPECT_TRUE(mMessageBoxes.shown().empty()) << "the file that ends the walk is not reported to the user";
}

TEST_F(ConfigurationManagerTest, KeepsItsOwnCopyOfTheVersion) {
    char version[] = "1.0.3";
    manager().setVersionNumber(version);
    // Changing the caller's buffer afterwards would show through if the manager had kept the
    // pointer instead of the text.
    version[0] = '9';
    EXPECT_STREQ(manager().getVersionNumber(), "1.0.3");
    // Null is accepted and clears the version to an empty string, so the getter does not answer
    // null.
    manager().setVersionNumber(nullptr);
    EXPECT_STREQ(manager().getVersionNumber(), "");
}

}  // namespace
