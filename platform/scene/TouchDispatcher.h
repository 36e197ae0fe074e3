#pragma once

#include <map>
#include <set>

#include "platform/base/DelegateList.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Touch.h"

namespace platform {

class TouchDelegate;

// Hands each touch to the targeted delegates in order of priority (smallest first; equal
// priorities in the order they were added). A delegate claims a touch by answering true
// when it begins; the touch's later events go to its claimers only. A claimer that
// swallows hides the touch from every delegate after it. Delegates added during a
// dispatch hear from the next event on; removed ones are not called again.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already registered does nothing. Not owned.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;

    // One touch by id, at a point in view pixels (origin top left) and the same point in
    // world coordinates, as the GL view converted it. Events for ids that are not down are
    // ignored; a touch that begins on an id still down cancels the old touch first.
    void touchBegan(int id, Vec2 viewPoint, Vec2 worldPoint);
    void touchMoved(int id, Vec2 viewPoint, Vec2 worldPoint);
    void touchEnded(int id, Vec2 viewPoint, Vec2 worldPoint);
    void touchCancelled(int id, Vec2 viewPoint, Vec2 worldPoint);

    // Offers wheel notches over a world point to the delegates in order, until one takes them.
    void wheelScrolled(Vec2 worldPoint, float notches);

    // Forgets the touches in progress without telling anyone (for resets).
    void clearTouches() { mTouches.clear(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        std::set<int> claimed;  // ids of the touches this delegate claimed
    };

    void dispatch(Phase phase, int id, Vec2 viewPoint, Vec2 worldPoint);
    void deliver(Phase phase, Touch* touch);

    DelegateList<Handler> mHandlers;  // by priority, then in the order added
    std::map<int, RefPtr<Touch>> mTouches;
};

}  // namespace platform
