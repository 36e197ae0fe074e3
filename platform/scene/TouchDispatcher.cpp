/*
 * Keeps the touches in progress by id and walks the delegates with each event. A begin makes a
 * Touch and offers it along the list; a delegate that accepts has the id noted in its handler, and
 * later events go only to handlers holding that id. The four touch events pass through dispatch,
 * which keeps the touch map, and then deliver, which keeps the claims.
 */
#include "platform/scene/TouchDispatcher.h"

#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDelegate.h"

namespace platform {

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    // After the handlers already at that priority, so they keep the order they came in.
    mHandlers.insert({delegate, priority, swallowsTouches, {}},
                     [&](const Handler& h) { return priority < h.priority; });
}

// The claimed ids go with the handler, so a delegate removed and added again in the middle of a
// touch hears no more of it.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    mHandlers.removeIf([&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::removeAllDelegates() { mHandlers.clear(); }

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return mHandlers.contains([&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::touchBegan(int id, Vec2 viewPoint, Vec2 worldPoint) {
    dispatch(Phase::Began, id, viewPoint, worldPoint);
}
void TouchDispatcher::touchMoved(int id, Vec2 viewPoint, Vec2 worldPoint) {
    dispatch(Phase::Moved, id, viewPoint, worldPoint);
}
void TouchDispatcher::touchEnded(int id, Vec2 viewPoint, Vec2 worldPoint) {
    dispatch(Phase::Ended, id, viewPoint, worldPoint);
}
void TouchDispatcher::touchCancelled(int id, Vec2 viewPoint, Vec2 worldPoint) {
    dispatch(Phase::Cancelled, id, viewPoint, worldPoint);
}

void TouchDispatcher::wheelScrolled(Vec2 worldPoint, float notches) {
    mHandlers.walk([&](Handler& handler) { return !handler.delegate->wheelScrolled(worldPoint, notches); });
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 viewPoint, Vec2 location) {
    auto found = mTouches.find(id);
    if (phase == Phase::Began) {
        if (found != mTouches.end()) {
            // Holds the touch once its map entry is gone. It is not moved to the new point, so the
            // cancel reports where it last was.
            RefPtr<Touch> old = found->second;
            mTouches.erase(found);
            deliver(Phase::Cancelled, old);
        }
        RefPtr<Touch> touch = adopt(new Touch(id, viewPoint, location));
        mTouches[id] = touch;
        deliver(Phase::Began, touch);
        return;
    }
    if (found == mTouches.end()) return;
    RefPtr<Touch> touch = found->second;
    touch->moveTo(viewPoint, location);
    // Dropped before delivery, so a callback that sends another event for this id finds no touch
    // down.
    if (phase != Phase::Moved) mTouches.erase(found);
    deliver(phase, touch);
}

void TouchDispatcher::deliver(Phase phase, Touch* touch) {
    const int id = touch->getId();
    mHandlers.walk([&](Handler& handler) {
        TouchDelegate* delegate = handler.delegate;
        // Keeps a reference-counted delegate alive through its own callback.
        RefPtr<Ref> guard(dynamic_cast<Ref*>(delegate));
        if (phase == Phase::Began) {
            if (!delegate->touchBegan(touch)) return true;
            handler.claimed.insert(id);
        } else {
            if (!handler.claimed.contains(id)) return true;
            if (phase == Phase::Moved) {
                delegate->touchMoved(touch);
            } else {
                // The claim ends with the touch, because a later touch may carry the same id and
                // must be claimed afresh.
                handler.claimed.erase(id);
                if (phase == Phase::Ended)
                    delegate->touchEnded(touch);
                else
                    delegate->touchCancelled(touch);
            }
        }
        // False stops the walk. If the first of two delegates claims and swallows a begin, the
        // second is not offered it, never holds the id and so misses the later events too.
        return !handler.swallows;
    });
}

}  // namespace platform
