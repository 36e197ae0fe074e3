/*
 * Brings the demo scene up on the shared director and view, and passes the application's lifecycle
 * on to the director and the audio engine. The view and its design resolution are set first, then
 * come the assets, the volumes, the frame interval and last the scene.
 */
#include "hosts/desktop/DemoApplication.h"

#include "hosts/demo/DemoAssets.h"
#include "hosts/demo/DemoLayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace desktop {

using namespace platform;

bool DemoApplication::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    GLView& view = GLView::shared();
    director.setOpenGLView(&view);
    view.setDesignResolutionSize(Size{demo::DemoLayer::kDesignWidth, demo::DemoLayer::kDesignHeight});
    std::string missing;
    // DemoLayer::scene() needs the assets loaded. On failure the launch stops here with no scene
    // run, and the message names both the file and the folder searched.
    if (!demo::DemoAssets::load(missing)) {
        mError = "cannot read the demo's asset " + missing + " under " + FileUtils::shared().getSearchRoot();
        return false;
    }
    AudioEngine::shared().setEffectsVolume(1);
    AudioEngine::shared().setBackgroundMusicVolume(1);
    setAnimationInterval(1.0 / 60);
    director.runWithScene(demo::DemoLayer::scene());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
    AudioEngine::shared().pauseAllEffects();
    AudioEngine::shared().pauseBackgroundMusic();
}

void DemoApplication::applicationWillEnterForeground() { Director::shared().startAnimation(); }

void DemoApplication::windowFocusChanged() { AudioEngine::shared().resumeBackgroundMusic(); }

}  // namespace desktop
