#pragma once

#include <optional>

#include "app/GameScreens.h"
#include "platform/app/Application.h"

// The game's application object, made once per process on the first surface creation.
// Launch: the director gets the GL view; the resource set is chosen (before the
// configuration, which is read from it); the configuration is read; handset keys follow
// it; the language is the device's when its probe file reads, else English; both volumes
// go to 1; frames every 1/60 s; the advertisement SDK is registered when enabled; the Java
// side is asked for its start-up data; the screens are registered and the flow starts.
//
// Background stops frames, effects and music and, with the game screen on top, drops every
// touch delegate; foreground only starts frames again. A focus change schedules, on the top
// screen's layer for the next tick, the music resume (only while the screen is on and
// unlocked) and, over a running game, the pause pop-up. An advertisement failure (or an
// interstitial that ended, which the Java side reports the same way) schedules the top
// screen's OnAdFailed for the next tick.
class GameApplication : public platform::Application {
public:
    explicit GameApplication(ScreenTable screens = gameScreens());
    ~GameApplication() override;

    // The shared application object when it is the game's, else nullptr.
    static GameApplication* shared();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void WindowsFocusChanged() override;
    void HandleAdFalied() override;

    void isScreenOnAndUnlocked(bool on) { mScreenOnAndUnlocked = on; }
    bool screenOnAndUnlocked() const { return mScreenOnAndUnlocked; }
    // Handset mode is the configuration's: this changes nothing.
    void SetHandsetEnabled(bool on);
    void GetConfigurationData();
    void ScheduleOnWindowsFocusChanged(float elapsed);
    // Stores the version text in the configuration manager.
    void getVersionNumber(const char* version);

    // The Java side's screen report: applied at once, or kept until the application exists.
    static void reportScreenOnAndUnlocked(bool on);
    // The help page is ready: the lowest running help pop-up takes keys and touches.
    static void OnHelpInitialized();
    // The Java side's (or desktop's) advertisement-failure notice: HandleAdFalied on the
    // application, when there is one.
    static void ReportAdFailure();

private:
    void chooseLanguage();
    void resumeMusicIfScreenOn();

    bool mScreenOnAndUnlocked = false;
    ScreenTable mScreens;

    static std::optional<bool> sEarlyScreenState;
};
