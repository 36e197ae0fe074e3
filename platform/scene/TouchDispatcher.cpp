#include "platform/scene/TouchDispatcher.h"

#include <algorithm>
#include <set>

#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Touch.h"
#include "platform/scene/TouchDelegate.h"

namespace platform {

struct TouchDispatcher::Handler {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    std::set<int> claimed;  // ids of the touches this delegate claimed
    bool removed = false;
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_shared<Handler>(Handler{delegate, priority, swallowsTouches, {}});
    // After the handlers already at that priority, so they keep the order they came in.
    auto at = std::upper_bound(mHandlers.begin(), mHandlers.end(), priority,
                               [](int p, const auto& h) { return p < h->priority; });
    mHandlers.insert(at, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = std::find_if(mHandlers.begin(), mHandlers.end(), [&](const auto& h) { return h->delegate == delegate; });
    if (it == mHandlers.end()) return;
    (*it)->removed = true;
    mHandlers.erase(it);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : mHandlers) handler->removed = true;
    mHandlers.clear();
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return std::any_of(mHandlers.begin(), mHandlers.end(), [&](const auto& h) { return h->delegate == delegate; });
}

void TouchDispatcher::touchesBegan(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    dispatchAll(Phase::Began, ids, viewPoints);
}
void TouchDispatcher::touchesMoved(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    dispatchAll(Phase::Moved, ids, viewPoints);
}
void TouchDispatcher::touchesEnded(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    dispatchAll(Phase::Ended, ids, viewPoints);
}
void TouchDispatcher::touchesCancelled(std::span<const int> ids, std::span<const Vec2> viewPoints) {
    dispatchAll(Phase::Cancelled, ids, viewPoints);
}

void TouchDispatcher::dispatchAll(Phase phase, std::span<const int> ids, std::span<const Vec2> viewPoints) {
    const std::size_t count = std::min(ids.size(), viewPoints.size());
    for (std::size_t i = 0; i < count; ++i) dispatch(phase, ids[i], viewPoints[i]);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 viewPoint) {
    const GLView* view = Director::shared().getOpenGLView();
    const Vec2 location = view ? view->convertToWorld(viewPoint) : viewPoint;
    auto found = mTouches.find(id);
    if (phase == Phase::Began) {
        if (found != mTouches.end()) {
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
    if (phase != Phase::Moved) mTouches.erase(found);
    deliver(phase, touch);
}

void TouchDispatcher::deliver(Phase phase, Touch* touch) {
    const int id = touch->getId();
    // A copy, so that delegates may add and remove delegates while they are called.
    const auto handlers = mHandlers;
    for (const auto& handler : handlers) {
        if (handler->removed) continue;
        TouchDelegate* delegate = handler->delegate;
        // Keeps a reference-counted delegate alive through its own callback.
        RefPtr<Ref> guard(dynamic_cast<Ref*>(delegate));
        if (phase == Phase::Began) {
            if (!delegate->touchBegan(touch)) continue;
            handler->claimed.insert(id);
        } else {
            if (!handler->claimed.contains(id)) continue;
            if (phase == Phase::Moved) {
                delegate->touchMoved(touch);
            } else {
                handler->claimed.erase(id);
                if (phase == Phase::Ended)
                    delegate->touchEnded(touch);
                else
                    delegate->touchCancelled(touch);
            }
        }
        if (handler->swallows) break;
    }
}

}  // namespace platform
