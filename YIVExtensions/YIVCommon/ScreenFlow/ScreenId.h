#pragma once

namespace yiv {

// The screens the flow handler shows: full screens first, then the pop-ups.
enum class ScreenId { Splash, SplashAds, Loading, MainMenu, GameWorld, Pause, GameOver, Help };

// The screen's name, for log lines.
const char* screenName(ScreenId id);

}  // namespace yiv
