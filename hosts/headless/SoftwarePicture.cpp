/*
 * Makes the offscreen target first, since that step can fail, then puts the renderer on it.
 */
#include "hosts/headless/SoftwarePicture.h"

#include "platform/scene/GLView.h"

namespace headless {

std::unique_ptr<SoftwarePicture> SoftwarePicture::create(int width, int height) {
    std::unique_ptr<platform::SdlOffscreenTarget> target = platform::SdlOffscreenTarget::create(width, height);
    if (!target) return nullptr;
    return std::unique_ptr<SoftwarePicture>(new SoftwarePicture(std::move(target)));
}

// The sizes are read before the target is moved, and the renderer is built from mTarget because
// the parameter is empty by then.
SoftwarePicture::SoftwarePicture(std::unique_ptr<platform::SdlOffscreenTarget> target)
    : OffscreenPicture(target->width(), target->height()),
      mTarget(std::move(target)),
      mRenderer(std::make_unique<platform::SdlRenderer>(mTarget->sdlRenderer(), platform::GLView::shared())) {}

}  // namespace headless
