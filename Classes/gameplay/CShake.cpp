/*
 * Places the target at a fresh random offset from a base point on each update and returns it there
 * on stop. The base stays (0, 0), so offsets replace one another and never add up.
 */
#include "gameplay/CShake.h"

#include "gameplay/RandomRange.h"
#include "platform/scene/Node.h"

CShake* CShake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

CShake* CShake::actionWithDuration(float duration, float strengthX, float strengthY) {
    auto* shake = new CShake();
    if (!shake->initWithDuration(duration, strengthX, strengthY)) {
        // Gives up the reference from new, as a refused action is not handed to the caller.
        shake->release();
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

bool CShake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    mStrengthX = strengthX;
    mStrengthY = strengthY;
    return true;
}

void CShake::startWithTarget(platform::Node* target) {
    ActionInterval::startWithTarget(target);
    mBaseX = 0;
    mBaseY = 0;
}

void CShake::update(float) {
    const float dx = fgRangeRand(-mStrengthX, mStrengthX);
    const float dy = fgRangeRand(-mStrengthY, mStrengthY);
    mTarget->setPosition(mBaseX + dx, mBaseY + dy);
}

void CShake::stop() {
    mBaseX = 0;
    mBaseY = 0;
    // Done before ActionInterval::stop(), while the target is still at hand.
    if (mTarget) mTarget->setPosition(mBaseX, mBaseY);
    ActionInterval::stop();
}
