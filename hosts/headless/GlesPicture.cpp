/*
 * Builds an EGL context, an offscreen framebuffer and a GL ES renderer in that order, and gives
 * back the pixels the renderer reads. Losing the context goes through the same order again on the
 * target and renderer already held, so references to the renderer stay good.
 */
#include "hosts/headless/GlesPicture.h"

#include "platform/scene/GLView.h"

namespace headless {

using namespace platform;

std::unique_ptr<GlesPicture> GlesPicture::create(int width, int height, std::string& error) {
    std::unique_ptr<GlesPicture> picture(new GlesPicture(width, height));
    if (!(picture->mContext = EglContext::create(error))) return nullptr;
    if (!(picture->mTarget = GlesOffscreenTarget::create(width, height))) {
        error = "no " + std::to_string(width) + "x" + std::to_string(height) + " GL ES framebuffer";
        return nullptr;
    }
    picture->mTarget->bind();
    if (!(picture->mRenderer = GlesRenderer::create(GLView::shared(), width, height))) {
        error = "the GL ES renderer's shaders cannot be built";
        return nullptr;
    }
    return picture;
}

GlesPicture::~GlesPicture() {
    // mContext is left to go by itself after this body, so the renderer and the target still have
    // it while they are torn down.
    mRenderer.reset();
    mTarget.reset();
}

std::vector<std::uint8_t> GlesPicture::pixels() { return mRenderer->readPixels(); }

bool GlesPicture::loseContext(std::string& error) {
    // Gone first, as a phone loses it: nothing held can be given back to it.
    mContext.reset();
    mRenderer->contextLost();
    if (!(mContext = EglContext::create(error))) return false;
    if (!mTarget->contextRestored()) {
        error = "no GL ES framebuffer in the new context";
        return false;
    }
    // A new context starts with its default framebuffer bound, so the target is bound again before
    // the renderer is restored.
    mTarget->bind();
    if (!mRenderer->contextRestored()) {
        error = "the GL ES renderer's shaders cannot be built again";
        return false;
    }
    return true;
}

}  // namespace headless
