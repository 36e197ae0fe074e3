/*
 * Checks the shared pointer to the application, the result of a run and the values passed through
 * it. A small application with a chosen launch result counts its launches. Each instance is local
 * to a test, so its lifetime decides when the shared pointer is set and cleared.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/scene/Director.h"
#include "support/HeadlessTest.h"

namespace {

using namespace platform;

struct TestApplication : Application {
    explicit TestApplication(bool launches) : mLaunches(launches) {}
    bool applicationDidFinishLaunching() override {
        ++launched;
        return mLaunches;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool mLaunches;
    int launched = 0;
};

class ApplicationTest : public support::HeadlessTest {};

TEST_F(ApplicationTest, TheApplicationIsSharedWhileItLivesAndRunReportsTheLaunch) {
    EXPECT_EQ(Application::sharedApplication(), nullptr);
    for (bool launches : {true, false}) {
        // A new application is made in each round, after the previous one has been destroyed, so
        // the pointer has to be set again each time.
        TestApplication app(launches);
        EXPECT_EQ(Application::sharedApplication(), &app);
        EXPECT_EQ(app.run(), launches);
        EXPECT_EQ(app.launched, 1);
    }
    EXPECT_EQ(Application::sharedApplication(), nullptr);
}

TEST_F(ApplicationTest, HostValuesAndTheFrameIntervalPassThrough) {
    TestApplication app(true);
    EXPECT_EQ(app.getCurrentLanguage(), 0);
    app.setCurrentLanguage(2);
    EXPECT_EQ(app.getCurrentLanguage(), 2);
    app.setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(Director::shared().getAnimationInterval(), 1.0 / 30);
}

}  // namespace
