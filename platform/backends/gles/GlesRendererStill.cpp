// GlesRenderer's still frames: its picture of what stayed the same, a framebuffer object's
// texture.
#include "platform/backends/gles/GlesRenderer.h"

#include <GLES2/gl2.h>

namespace platform {

// mClips must not be empty: its last entry is the clip in force, which counts as part of the view.
StillFrame::View GlesRenderer::outputView() const {
    const PixelRect& clip = mClips.back();
    return {mScaleX, mScaleY, mOffsetX, mOffsetY, mOutputWidth, mOutputHeight, clip.x, clip.y, clip.w, clip.h};
}

void GlesRenderer::beginStill() { mStill.begin(outputView()); }

bool GlesRenderer::keepPicture(const DrawingRecord& record, std::size_t steps) {
    if (mContextGone) return false;
    if (mPicture && (mPicture->width() != mOutputWidth || mPicture->height() != mOutputHeight)) mPicture.reset();
    GLint output = 0;
    // Remembered because making or binding the picture can change the binding; both returns below
    // put it back.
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
    // Triangles batched so far belong to the output, so they are drawn before the picture is
    // bound.
    flush();
    mPicture->bind();
    // glClear obeys the scissor box, which would leave pixels outside the clip uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    record.replay(*this, 0, steps);
    // The replay's last batch must land in the picture, not in the output.
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(output));
    return true;
}

// Unblended; its rows lie bottom first.
void GlesRenderer::showPicture() {
    flush();
    const auto w = static_cast<float>(mOutputWidth), h = static_cast<float>(mOutputHeight);
    // Output y runs down while v runs up the picture, so the top corners (y = 0) take v = 1 and
    // the bottom ones (y = h) v = 0.
    mBatch = {{0, 0, 255, 255, 255, 255, 0, 1},
              {w, 0, 255, 255, 255, 255, 1, 1},
              {0, h, 255, 255, 255, 255, 0, 0},
              {w, h, 255, 255, 255, 255, 1, 0}};
    mBatchIndices = {0, 1, 2, 2, 1, 3};
    mBatchTexture = mPicture->texture();
    mBatchBlends = false;
    flush();
}

void GlesRenderer::dropStill() {
    mStill.drop();
    mPicture.reset();
}

void GlesRenderer::forgetPicture() {
    if (mPicture) mPicture->forget();
    mPicture.reset();
    mStill.pictureLost();
    // After one failure keepPicture() makes no further try until this is cleared.
    mNoPicture = false;
}

}  // namespace platform
