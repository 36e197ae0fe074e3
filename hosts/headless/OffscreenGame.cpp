/*
 * Holds a game with its own offscreen picture and fake clock, which the caller moves one frame at
 * a time. A picture that cannot be made does not stop the constructor: the scope is built with no
 * renderer, and launch gives the stored reason.
 */
#include "hosts/headless/OffscreenGame.h"

#include "YIVExtensions/YIVCommon/ScreenFlow/ScreenFlowHandler.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace headless {

using namespace platform;

OffscreenGame::OffscreenGame(Size size, const std::string& assets, OffscreenPicture::Kind kind)
    : mPicture(OffscreenPicture::create(kind, static_cast<int>(size.width), static_cast<int>(size.height), mNotice,
                                        mPictureError)) {
    mScope = std::make_unique<RunScope>(RunScope::Parts{
        .frameSize = size, .renderer = mPicture ? &mPicture->renderer() : nullptr, .assets = assets, .clock = &mClock});
    FileUtils::shared().setPopupNotify(false);
    mApplication.isScreenOnAndUnlocked(true);
}

OffscreenGame::~OffscreenGame() {
    // The flow handler is shared and outlives this object, so its screens are dropped while the
    // scope still stands.
    yiv::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    mScope.reset();
}

bool OffscreenGame::launch(std::string& error) {
    if (!mPicture) {
        error = mPictureError;
        return false;
    }
    return mScope->launch(mApplication, error);
}

void OffscreenGame::step(bool draw) {
    Director& director = Director::shared();
    const double interval = director.getAnimationInterval();
    mClock.advanceSeconds(interval);
    platform::Renderer* renderer = mPicture ? &mPicture->renderer() : nullptr;
    // Without drawing, the director has no renderer for this one step but the clock moves just the
    // same. The renderer is put back afterwards.
    director.setRenderer(draw ? renderer : nullptr);
    director.stepFrame(static_cast<float>(interval));
    director.setRenderer(renderer);
}

}  // namespace headless
