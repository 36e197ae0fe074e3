#pragma once

#include "platform/base/Geometry.h"

class CZukdax;

namespace headless {

// The bot's judgement in a run: from the world's obstacles (their boxes, tracts and speeds)
// and the pair's state and collision boxes, whether a tap now is the one that clears what
// is coming. On the ground it taps so that the fused jump's raised boxes are up when the
// first low obstacle (one that would hit the running pair) arrives. With no obstacle in the
// way it jumps for a collectable, unless a low obstacle comes before it could jump again or
// something would hit the raised pair. Held at the top of a fused jump it taps again,
// splitting, when a high obstacle would hit the raised Zuk before the pair lands. It only
// reads the world.
//
// How long a jump takes (from the tap's press until the boxes are raised, and until the
// pair is back on the ground) it measures on its own jumps, starting from a first guess.
class BotJumps {
public:
    // Whether to tap before the next frame. `frame` counts the frames of the whole program.
    bool wantsTap(const CZukdax& world, int frame);
    // The bot pressed at `frame`.
    void tapped(const CZukdax& world, int frame);

private:
    void learn(const CZukdax& world, int frame);
    bool groundTap(const CZukdax& world) const;
    bool splitTap(const CZukdax& world, int frame) const;

    int mRise = 13;
    int mLand = 40;
    int mJumpPressed = -1;  // the press of the fused jump being measured
    bool mRaised = false;
    bool mSplit = false;  // the measured jump split: its landing is not a fused one's
};

}  // namespace headless
