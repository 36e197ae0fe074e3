#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/render/SpriteFrame.h"

namespace platform {

// A frame animation: sprite frames shown one after the other, each for its number of
// delay units; a unit lasts `delayPerUnit` seconds. An Animate action plays it.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1;
    };

    // Autoreleased. Negative delays count as 0; a loop count below 1 plays once.
    static Animation* create(std::vector<Frame> frames, float delayPerUnit, int loops = 1);

    const std::vector<Frame>& getFrames() const { return mFrames; }
    float getDelayPerUnit() const { return mDelayPerUnit; }
    int getLoops() const { return mLoops; }
    // Whether a sprite gets back the frame it showed before, once the animation stops.
    bool getRestoreOriginalFrame() const { return mRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { mRestoreOriginalFrame = restore; }

    float getTotalDelayUnits() const { return mTotalDelayUnits; }
    // One pass through the frames, in seconds.
    float getDuration() const { return mTotalDelayUnits * mDelayPerUnit; }

private:
    Animation(std::vector<Frame> frames, float delayPerUnit, int loops);

    std::vector<Frame> mFrames;
    float mDelayPerUnit;
    int mLoops;
    bool mRestoreOriginalFrame = false;
    float mTotalDelayUnits = 0;
};

}  // namespace platform
