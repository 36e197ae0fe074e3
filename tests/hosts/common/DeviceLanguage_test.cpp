#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "hosts/common/DeviceLanguage.h"

namespace {

// Sets the three locale variables for one case and puts back what was there.
class DeviceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            mSaved[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) set(kNames[i], mSaved[i] ? mSaved[i]->c_str() : nullptr);
    }
    static void set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> mSaved[3];
};

TEST_F(DeviceLanguageTest, TheLocaleGivesTheLanguageTheLaunchIsAskedFor) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        int index;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 0},                 // no locale: English
        {nullptr, nullptr, "fr_FR.UTF-8", 2},           // French
        {nullptr, nullptr, "ru_RU.UTF-8", 6},           // Russian
        {nullptr, nullptr, "zh_CN.UTF-8", 1},           // Chinese
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", 4},     // messages before the general language
        {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", 5},  // LC_ALL first
        {"", nullptr, "it_IT.UTF-8", 3},                // an empty variable is no setting
        {nullptr, nullptr, "C.UTF-8", 0},               // the C locale is English
        {nullptr, nullptr, "POSIX", 0},
        {nullptr, nullptr, "ja_JP.UTF-8", hosts::kUnknownLanguage},  // not one of the seven
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(hosts::systemLanguageIndex(), c.index) << (c.lang ? c.lang : "(none)");
    }
}

TEST_F(DeviceLanguageTest, CodesAreReadInAnyCaseAndUnknownOnesAreRefused) {
    EXPECT_EQ(hosts::languageIndex("EN"), 0);
    EXPECT_EQ(hosts::languageIndex("Ru"), 6);
    EXPECT_EQ(hosts::languageIndex("ja"), std::nullopt);
    EXPECT_EQ(hosts::languageIndex("eng"), std::nullopt);
}

}  // namespace
