/*
 * Checks that AdsInterface drops calls before registration and passes them to the advertisement
 * bridge afterwards. A recording bridge keeps the calls as text and a log sink keeps the messages,
 * and the tests compare both with what they expect.
 */
#include "YIVExtensions/YIVCommon/Bridges/AdsInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/RecordingLogSink.h"
#include "support/RecordingBridges.h"

namespace {

using Calls = std::vector<std::string>;

class AdsInterfaceTest : public ::testing::Test {
protected:
    // The interface is one shared object, so a registration left by another test would let calls
    // through. Resetting on both sides keeps the tests independent of their order.
    void SetUp() override { ads().reset(); }
    void TearDown() override { ads().reset(); }
    static AdsInterface& ads() { return *AdsInterface::sharedAdsInterface(); }

    void everyCall() {
        ads().showBannerAds(10, 20, 320, 50, "unit");
        ads().SetAdsPosition(1, 2, 3, 4);
        ads().showInterstitialAds("interstitial unit");
        ads().SetAdsVisibility(true);
        ads().removeAds();
        ads().unRegisterAds();
    }

    support::RecordingBridges mJava;
    platform::RecordingLogSink mLog;
};

TEST_F(AdsInterfaceTest, NothingReachesTheBridgeBeforeRegistration) {
    everyCall();
    EXPECT_TRUE(mJava.calls().empty());
}

TEST_F(AdsInterfaceTest, RegisteredCallsGoThroughEvenAfterUnregistering) {
    ads().registerAds("MopUb");
    everyCall();
    ads().showBannerAds(0, 0, 1, 1, "");
    // The interstitial's unit is not passed on. unRegisterAds sends disableAds() but leaves the
    // interface registered, so the later banner call still arrives, its empty unit showing as
    // nothing after the last comma.
    EXPECT_EQ(mJava.calls(), (Calls{"initAds(0)", "showBannerAds(10,20,320,50,unit)", "SetAdsPosition(1,2,3,4)",
                                    "showInterstitialAds()", "SetAdsVisibility(true)", "removeAds()", "disableAds()",
                                    "showBannerAds(0,0,1,1,)"}));
    EXPECT_TRUE(ads().isRegistered());
}

TEST_F(AdsInterfaceTest, RegistrationInitialisesTheNamedSdkOnce) {
    struct Case {
        const char* sdk;
        Calls calls;
        const char* line;
    };
    // Names are matched by exact case: admob initialises nothing, yet the interface counts as
    // registered afterwards.
    const std::vector<Case> cases = {
        {"MopUb", {"initAds(0)"}, "Ads Registered of MopUb"},
        {"AdMob", {"initAds(1)"}, "Ads Registered of admob"},
        {"admob", {}, "Unknown advertisement SDK \"admob\": no SDK initialised (known: MopUb, AdMob)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk);
        ads().reset();
        mJava.clear();
        mLog.clear();
        ads().registerAds(c.sdk);
        ads().registerAds(c.sdk);
        EXPECT_EQ(mJava.calls(), c.calls);
        EXPECT_TRUE(ads().isRegistered());
        EXPECT_TRUE(mLog.contains(std::string("Register Ads of ") + c.sdk + " "));
        EXPECT_TRUE(mLog.contains(c.line));
    }
}

}  // namespace
