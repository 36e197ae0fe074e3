#pragma once

#include <memory>
#include <string>

#include "hosts/headless/OffscreenPicture.h"
#include "platform/backends/gles/EglContext.h"
#include "platform/backends/gles/GlesOffscreenTarget.h"
#include "platform/backends/gles/GlesRenderer.h"

namespace headless {

// The GL ES renderer drawing into a framebuffer on an EGL context of its own (Mesa's,
// with no display), read back with glReadPixels.
class GlesPicture : public OffscreenPicture {
public:
    // nullptr, with the reason in `error`, when the context, the framebuffer or the
    // renderer's programs cannot be made.
    static std::unique_ptr<GlesPicture> create(int width, int height, std::string& error);
    // The renderer goes before its context.
    ~GlesPicture() override;

    Kind kind() const override { return Kind::Gles; }
    platform::Renderer& renderer() override { return *mRenderer; }
    std::vector<std::uint8_t> pixels() override;
    bool loseContext(std::string& error) override;

    const platform::GlesRenderer& glesRenderer() const { return *mRenderer; }

private:
    GlesPicture(int width, int height) : OffscreenPicture(width, height) {}

    std::unique_ptr<platform::EglContext> mContext;
    std::unique_ptr<platform::GlesOffscreenTarget> mTarget;
    std::unique_ptr<platform::GlesRenderer> mRenderer;
};

}  // namespace headless
