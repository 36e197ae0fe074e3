#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "SoakRun.h"

namespace soak {
namespace {

constexpr int kFramesPerMinute = 60 * 60;

// Simulated minutes from ZUKDAX_SOAK_MINUTES (the long soak: 60 for an hour), else `fallback`.
double soakMinutes(double fallback) {
    const char* minutes = std::getenv("ZUKDAX_SOAK_MINUTES");
    return minutes && std::atof(minutes) > 0 ? std::atof(minutes) : fallback;
}

// Plays and checks that once every screen has been shown in every language, each return to
// the menu in a language finds as many nodes and textures as the first such return in it.
void soak(double minutes, const std::vector<int>& languages, int returnsPerLanguage) {
    SoakRun run(7);
    std::string error;
    ASSERT_TRUE(run.launch(error)) << error;
    const int frames = static_cast<int>(minutes * kFramesPerMinute);
    run.play(frames, languages, returnsPerLanguage);

    const SoakRun::Tally& tally = run.tally();
    EXPECT_GE(tally.runs, 2);
    EXPECT_GE(tally.pauses, 1);
    EXPECT_GE(tally.helps, 1);
    EXPECT_GE(tally.gameOvers, 1);
    EXPECT_GE(tally.languageSwitches, static_cast<int>(2 * languages.size()));

    std::map<int, SoakRun::MenuVisit> first;
    int compared = 0;
    for (const SoakRun::MenuVisit& visit : run.menuVisits()) {
        if (!visit.afterEveryScreen) continue;
        auto [settled, isFirst] = first.emplace(visit.language, visit);
        if (isFirst) continue;
        ++compared;
        SCOPED_TRACE("language " + std::to_string(visit.language) + ", frame " + std::to_string(visit.frame));
        EXPECT_EQ(visit.nodes, settled->second.nodes);
        EXPECT_EQ(visit.textures, settled->second.textures);
    }
    EXPECT_GE(compared, static_cast<int>(languages.size())) << "too few returns to the menu to compare";
}

TEST(Soak, RunsPausesHelpAndLanguageSwitchesLeaveTheMenuAsItWas) {
    const double minutes = soakMinutes(0);
    if (minutes > 0)
        soak(minutes, {0, 1, 2, 3, 4, 5, 6}, 3);
    else
        soak(4, {0, 2}, 2);
}

}  // namespace
}  // namespace soak
