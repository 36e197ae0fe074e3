// GlesRenderer's still frames: recorded, compared with the last one, and started from a kept
// picture of what stayed the same.
#include "platform/backends/gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <utility>

namespace platform {

GlesRenderer::OutputView GlesRenderer::outputView() const {
    return {mScaleX, mScaleY, mOffsetX, mOffsetY, mOutputWidth, mOutputHeight, mClips.back()};
}

void GlesRenderer::beginStill() {
    if (mRecording) return;
    mRecording = true;
    mStill.clear();
    mStillView = outputView();
}

void GlesRenderer::drawStill() {
    mRecording = false;
    std::size_t shown = 0;
    if (mPictureSteps > 0 && mStillView == mPictureView && mStill.sameStart(mPictureRecord) >= mPictureSteps)
        shown = mPictureSteps;
    // A start drawn the same twice running is likely to stay so.
    const std::size_t same = mStillView == mLastStillView ? mStill.sameStart(mLastStill) : 0;
    if (same > shown) shown = keepPicture(same) ? same : 0;
    if (shown > 0) showPicture();
    mStill.replay(*this, shown);
    std::swap(mStill, mLastStill);
    mLastStillView = mStillView;
}

// Draws the first `steps` steps of this frame's still part into the picture, cleared as a
// frame is; false, holding no picture, when there can be none.
bool GlesRenderer::keepPicture(std::size_t steps) {
    mPictureSteps = 0;
    if (mContextGone) return false;
    if (mPicture && (mPicture->width() != mOutputWidth || mPicture->height() != mOutputHeight)) mPicture.reset();
    GLint output = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &output);
    if (!mPicture && !mNoPicture) {
        // Logs the one line when it cannot be made.
        mPicture = GlesOffscreenTarget::create(mOutputWidth, mOutputHeight);
        mNoPicture = !mPicture;
    }
    if (!mPicture) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(output));
        return false;
    }
    flush();
    mPicture->bind();
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    mStill.replay(*this, 0, steps);
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(output));
    mPictureRecord = mStill;
    mPictureSteps = steps;
    mPictureView = mStillView;
    ++mPicturesKept;
    return true;
}

// The picture over the whole output as it is, unblended; its rows lie bottom first.
void GlesRenderer::showPicture() {
    flush();
    const auto w = static_cast<float>(mOutputWidth), h = static_cast<float>(mOutputHeight);
    mBatch = {{0, 0, 255, 255, 255, 255, 0, 1},
              {w, 0, 255, 255, 255, 255, 1, 1},
              {0, h, 255, 255, 255, 255, 0, 0},
              {w, h, 255, 255, 255, 255, 1, 0}};
    mBatchIndices = {0, 1, 2, 2, 1, 3};
    mBatchTexture = mPicture->texture();
    mBatchBlends = false;
    flush();
    ++mPicturesShown;
}

void GlesRenderer::dropStill() {
    mStill.clear();
    mLastStill.clear();
    mPictureRecord.clear();
    mPictureSteps = 0;
    mPicture.reset();
}

void GlesRenderer::forgetPicture() {
    if (mPicture) mPicture->forget();
    mPicture.reset();
    mPictureSteps = 0;
    mNoPicture = false;
}

}  // namespace platform
