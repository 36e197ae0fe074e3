/*
 * Maps each screen id to fixed text for log lines; with no default case, a compiler can warn when
 * a new enumerator lacks a name.
 */
#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenId.h"

namespace yiv {

const char* screenName(ScreenId id) {
    switch (id) {
        case ScreenId::Splash: return "splash";
        case ScreenId::SplashAds: return "splash advertisement";
        case ScreenId::Loading: return "loading";
        case ScreenId::MainMenu: return "main menu";
        case ScreenId::GameWorld: return "game";
        case ScreenId::Pause: return "pause pop-up";
        case ScreenId::GameOver: return "game-over pop-up";
        case ScreenId::Help: return "help pop-up";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

}  // namespace yiv
