// SdlRenderer's still frames: recorded, compared with the last one, and started from a kept
// picture of what stayed the same.
#include "platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <utility>

#include "platform/base/Log.h"

namespace platform {

namespace {
constexpr const char* kLogTag = "SdlRenderer";
}  // namespace

SdlRenderer::OutputView SdlRenderer::outputView() const {
    return {mScaleX, mScaleY, mOffsetX, mOffsetY, mOutputWidth, mOutputHeight, mClips.back()};
}

void SdlRenderer::beginStill() {
    if (mRecording) return;
    mRecording = true;
    mStill.clear();
    mStillView = outputView();
}

void SdlRenderer::drawStill() {
    mRecording = false;
    std::size_t shown = 0;
    if (mPictureSteps > 0 && mStillView == mPictureView && mStill.sameStart(mPictureRecord) >= mPictureSteps)
        shown = mPictureSteps;
    // A start drawn the same twice running is likely to stay so.
    const std::size_t same = mStillView == mLastStillView ? mStill.sameStart(mLastStill) : 0;
    if (same > shown) shown = keepPicture(same) ? same : 0;
    if (shown > 0) {
        const SDL_Rect whole{0, 0, mPictureWidth, mPictureHeight};
        copy(mPicture, whole, whole, SDL_Color{255, 255, 255, 255});
        ++mPicturesShown;
    }
    mStill.replay(*this, shown);
    std::swap(mStill, mLastStill);
    mLastStillView = mStillView;
}

// Draws the first `steps` steps of this frame's still part into the picture, cleared as a
// frame is; false, holding no picture, when there can be none.
bool SdlRenderer::keepPicture(std::size_t steps) {
    mPictureSteps = 0;
    if (mPicture && (mPictureWidth != mOutputWidth || mPictureHeight != mOutputHeight)) {
        SDL_DestroyTexture(mPicture);
        mPicture = nullptr;
    }
    if (!mPicture && !mNoPicture) {
        mPicture = SDL_CreateTexture(mRenderer, mFormat, SDL_TEXTUREACCESS_TARGET, mOutputWidth, mOutputHeight);
        if (mPicture) {
            SDL_SetTextureBlendMode(mPicture, SDL_BLENDMODE_NONE);
            mPictureWidth = mOutputWidth;
            mPictureHeight = mOutputHeight;
        } else {
            mNoPicture = true;
            Log::debug(kLogTag, "Cannot keep a %dx%d picture of a still frame: %s", mOutputWidth, mOutputHeight,
                       SDL_GetError());
        }
    }
    SDL_Texture* output = SDL_GetRenderTarget(mRenderer);
    if (!mPicture || SDL_SetRenderTarget(mRenderer, mPicture) != 0) return false;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    applyClip();
    mStill.replay(*this, 0, steps);
    SDL_SetRenderTarget(mRenderer, output);
    applyClip();
    mPictureRecord = mStill;
    mPictureSteps = steps;
    mPictureView = mStillView;
    ++mPicturesKept;
    return true;
}

void SdlRenderer::dropStill() {
    mStill.clear();
    mLastStill.clear();
    mPictureRecord.clear();
    mPictureSteps = 0;
    if (mPicture) SDL_DestroyTexture(mPicture);
    mPicture = nullptr;
}

}  // namespace platform
