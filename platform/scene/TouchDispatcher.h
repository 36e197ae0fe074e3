#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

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

    // Touches by id at view pixels (origin top left), converted to world coordinates
    // through the director's GL view. Events for ids that are not down are ignored; a
    // touch that begins on an id still down cancels the old touch first.
    void touchesBegan(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void touchesMoved(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void touchesEnded(std::span<const int> ids, std::span<const Vec2> viewPoints);
    void touchesCancelled(std::span<const int> ids, std::span<const Vec2> viewPoints);

    // Forgets the touches in progress without telling anyone (for resets).
    void clearTouches() { mTouches.clear(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;

    void dispatchAll(Phase phase, std::span<const int> ids, std::span<const Vec2> viewPoints);
    void dispatch(Phase phase, int id, Vec2 viewPoint);
    void deliver(Phase phase, Touch* touch);

    std::vector<std::shared_ptr<Handler>> mHandlers;  // by priority, then in the order added
    std::map<int, RefPtr<Touch>> mTouches;
};

}  // namespace platform
