// SdlRenderer's still frames: its picture of what stayed the same, a target texture.
#include "platform/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include "platform/base/Log.h"

namespace platform {

namespace {
constexpr const char* kLogTag = "SdlRenderer";
}  // namespace

// Holds what decides where a world point lands on the output and what is cut off there. Needs a
// non-empty clip stack, whose top is the clip in force.
StillFrame::View SdlRenderer::outputView() const {
    const PixelRect& clip = mClips.back();
    return {mScaleX, mScaleY, mOffsetX, mOffsetY, mOutputWidth, mOutputHeight, clip.x, clip.y, clip.w, clip.h};
}

void SdlRenderer::beginStill() { mStill.begin(outputView()); }

// Replays the record's first steps through this renderer's own draw methods with the target
// switched to the picture, then switches back. Returns false, with the output still the target,
// when there is no picture to draw into.
bool SdlRenderer::keepPicture(const DrawingRecord& record, std::size_t steps) {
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
            // Stays set even after dropStill, so creation is not tried again.
            mNoPicture = true;
            Log::debug(kLogTag, "Cannot keep a %dx%d picture of a still frame: %s", mOutputWidth, mOutputHeight,
                       SDL_GetError());
        }
    }
    // Null stands for the window itself, and setting null later returns to it.
    SDL_Texture* output = SDL_GetRenderTarget(mRenderer);
    if (!mPicture || SDL_SetRenderTarget(mRenderer, mPicture) != 0) return false;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    applyClip();
    record.replay(*this, 0, steps);
    SDL_SetRenderTarget(mRenderer, output);
    applyClip();
    return true;
}

void SdlRenderer::showPicture() {
    // Source and destination are equal, so nothing is scaled, and white leaves the colours
    // unchanged.
    const SDL_Rect whole{0, 0, mPictureWidth, mPictureHeight};
    copy(mPicture, whole, whole, SDL_Color{255, 255, 255, 255});
}

void SdlRenderer::dropStill() {
    mStill.drop();
    if (mPicture) SDL_DestroyTexture(mPicture);
    mPicture = nullptr;
}

}  // namespace platform
