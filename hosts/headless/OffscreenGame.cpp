/*
 * Sets up the game on an offscreen picture and lets the caller advance it one frame at a time. A
 * picture that can't be made is reported by the launch, not the constructor, so the launch has to
 * succeed before any stepping.
 */
#include "hosts/headless/OffscreenGame.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace headless {

using namespace platform;

OffscreenGame::OffscreenGame(Size size, const std::string& assets)
    : mTarget(SdlOffscreenTarget::create(static_cast<int>(size.width), static_cast<int>(size.height))) {
    if (mTarget) mRenderer = std::make_unique<SdlRenderer>(mTarget->sdlRenderer(), GLView::shared());
    mScope = std::make_unique<RunScope>(
        RunScope::Parts{.frameSize = size, .renderer = mRenderer.get(), .assets = assets, .clock = &mClock});
    FileUtils::shared().setPopupNotify(false);
    mApplication.isScreenOnAndUnlocked(true);
}

OffscreenGame::~OffscreenGame() {
    // The covered screens go first, then the scope, explicitly, while the application member still
    // exists; by declaration order alone the application would be destroyed before the scope.
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    mScope.reset();
}

bool OffscreenGame::launch(std::string& error) {
    if (!mRenderer) {
        error = "cannot make the offscreen picture";
        return false;
    }
    return mScope->launch(mApplication, error);
}

void OffscreenGame::step(bool draw) {
    Director& director = Director::shared();
    const double interval = director.getAnimationInterval();
    mClock.advanceSeconds(interval);
    // Without a renderer the frame still advances clock and logic; the renderer is put back
    // afterwards for the next step.
    director.setRenderer(draw ? mRenderer.get() : nullptr);
    director.stepFrame(static_cast<float>(interval));
    director.setRenderer(mRenderer.get());
}

}  // namespace headless
