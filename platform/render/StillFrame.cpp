/*
 * Compares each frame's recorded steps with those of the kept picture and of the last frame, and
 * replays only what the picture doesn't cover. Swapping the records at the end keeps this frame's
 * for the next comparison.
 */
#include "platform/render/StillFrame.h"

#include <utility>

namespace platform {

void StillFrame::begin(const View& view) {
    if (mRecording) return;
    mRecording = true;
    mRecord.clear();
    mView = view;
}

void StillFrame::draw(Renderer& renderer, Picture& picture) {
    mRecording = false;
    std::size_t shown = 0;
    if (mPictureSteps > 0 && mView == mPictureView && mRecord.sameStart(mPictureRecord) >= mPictureSteps)
        shown = mPictureSteps;
    // A start drawn the same twice running is likely to stay so.
    const std::size_t same = mView == mLastView ? mRecord.sameStart(mLastRecord) : 0;
    // Only a longer start is worth a new picture. The counts are zeroed first, so if keepPicture
    // fails every step is replayed.
    if (same > shown) {
        mPictureSteps = 0;
        shown = 0;
        if (picture.keepPicture(mRecord, same)) {
            mPictureRecord = mRecord;
            mPictureSteps = same;
            mPictureView = mView;
            ++mPicturesKept;
            shown = same;
        }
    }
    if (shown > 0) {
        picture.showPicture();
        ++mPicturesShown;
    }
    mRecord.replay(renderer, shown);
    std::swap(mRecord, mLastRecord);
    mLastView = mView;
}

void StillFrame::drop() {
    mRecord.clear();
    mLastRecord.clear();
    mPictureRecord.clear();
    mPictureSteps = 0;
}

}  // namespace platform
