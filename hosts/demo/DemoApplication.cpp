/*
 * Launching shows the demo scene or keeps an error text, and the later calls halt frames and sound
 * in the background, then bring back frames and music in separate steps.
 */
#include "hosts/demo/DemoApplication.h"

#include "hosts/demo/DemoLayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"

namespace demo {

using namespace platform;

bool DemoApplication::applicationDidFinishLaunching() {
    std::string missing;
    if (DemoLayer::run(missing)) return true;
    // The asset's name is relative, so the search root is added to show which folder was tried.
    mError = "cannot read the demo's asset " + missing + " under " + FileUtils::shared().getSearchRoot();
    return false;
}

void DemoApplication::applicationDidEnterBackground() {
    Director::shared().stopAnimation();
    AudioEngine::shared().pauseAllEffects();
    AudioEngine::shared().pauseBackgroundMusic();
}

void DemoApplication::applicationWillEnterForeground() { Director::shared().startAnimation(); }

void DemoApplication::WindowsFocusChanged() { AudioEngine::shared().resumeBackgroundMusic(); }

}  // namespace demo
