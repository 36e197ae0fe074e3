#pragma once

#include <memory>

#include "hosts/headless/OffscreenPicture.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlRenderer.h"

namespace headless {

// SDL's software renderer on an offscreen surface: the default picture of a headless run.
class SoftwarePicture : public OffscreenPicture {
public:
    // nullptr when SDL cannot make a picture of that size.
    static std::unique_ptr<SoftwarePicture> create(int width, int height);

    Kind kind() const override { return Kind::Software; }
    platform::Renderer& renderer() override { return *mRenderer; }
    std::vector<std::uint8_t> pixels() override { return mTarget->pixels(); }
    bool loseContext(std::string&) override { return true; }

private:
    explicit SoftwarePicture(std::unique_ptr<platform::SdlOffscreenTarget> target);

    std::unique_ptr<platform::SdlOffscreenTarget> mTarget;
    std::unique_ptr<platform::SdlRenderer> mRenderer;
};

}  // namespace headless
