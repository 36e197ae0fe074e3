/*
 * Installs the parts of a run into the process-wide objects on construction and takes them out
 * again on destruction.
 */
#include "platform/app/RunScope.h"

#include "platform/app/Application.h"
#include "platform/app/SharedState.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Clock.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace platform {

RunScope::RunScope(const Parts& parts) : mInstalledAudio(parts.audio), mInstalledClock(parts.clock) {
    if (parts.audio) mPreviousAudio = AudioEngine::setShared(parts.audio);
    if (parts.clock) mPreviousClock = Clock::setShared(parts.clock);
    FileUtils::shared().setSearchRoot(parts.assets);
    GLView& view = GLView::shared();
    view.setFrameSize(parts.frameSize);
    Director& director = Director::shared();
    director.setOpenGLView(&view);
    director.setRenderer(parts.renderer);
}

RunScope::~RunScope() {
    // Comes first, while the run's engine and clock are still the shared ones for scenes that use
    // them as they end.
    resetSharedState();
    // The flag decides, not the previous pointer: a null previous engine stands for the silent
    // one, which has to be put back too.
    if (mInstalledAudio) AudioEngine::setShared(mPreviousAudio);
    if (mInstalledClock) Clock::setShared(mPreviousClock);
}

bool RunScope::launch(Application& application, std::string& error) {
    if (application.run()) return true;
    error = application.getLaunchError();
    if (error.empty()) error = "the application did not launch";
    return false;
}

}  // namespace platform
