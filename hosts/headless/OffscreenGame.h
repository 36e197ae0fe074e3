#pragma once

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "platform/app/RunScope.h"
#include "hosts/headless/OffscreenPicture.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"

namespace headless {

// The game as the headless host runs it, for programs that drive it frame by frame
// themselves (the benchmark, the soak): an offscreen picture of the given size drawn by
// SDL's software renderer (or the GL ES one, asked), a fake clock moved on by the director's interval before each
// frame, the missing-file pop-up off and the screen reported on and unlocked. The screens
// the flow keeps under a pop-up go with it, not at the program's exit. One at a time.
class OffscreenGame {
public:
    // A GL ES picture that cannot be made is a software one, the reason in notice().
    OffscreenGame(platform::Size size, const std::string& assets,
                  OffscreenPicture::Kind kind = OffscreenPicture::Kind::Software);
    ~OffscreenGame();
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    // The game's launch; false, with the reason in `error`, when it cannot run.
    bool launch(std::string& error);
    // One frame of the director's interval; `draw` false leaves the drawing out.
    void step(bool draw = true);

    // What it draws into; null when none could be made.
    OffscreenPicture* picture() const { return mPicture.get(); }
    const std::string& notice() const { return mNotice; }

private:
    platform::FakeClock mClock;
    platform::SdlPlatform mSdl;
    std::string mNotice;
    std::string mPictureError;
    std::unique_ptr<OffscreenPicture> mPicture;
    std::unique_ptr<platform::RunScope> mScope;
    GameApplication mApplication;
};

}  // namespace headless
