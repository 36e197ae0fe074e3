#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;

// Something a node does over time. The action manager starts it on a target, calls
// step(dt) every frame until isDone(), then stop(). Interval actions turn steps into
// update(progress) calls with progress from 0 to 1.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float progress);
    virtual bool isDone() const;
    // A new, autoreleased action that does the opposite; nullptr where there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return mTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

protected:
    Node* mTarget = nullptr;  // not retained: the action manager keeps the target alive

private:
    int mTag = kInvalidTag;
};

}  // namespace platform
