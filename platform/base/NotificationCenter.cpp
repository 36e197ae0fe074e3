/*
 * Holds all observers in one list and delivers a post by walking it and calling the matching
 * handlers directly, so they run before postNotification() returns.
 */
#include "platform/base/NotificationCenter.h"

namespace platform {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, SenderHandler handler, const std::string& name, Ref* object) {
    if (!target || !handler) return;
    // The object filter is not compared: a target already listening for a name keeps its first
    // handler and filter.
    if (mObservers.contains([&](const Observer& o) { return o.target == target && o.name == name; })) return;
    mObservers.add({target, handler, name, object});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    mObservers.removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return mObservers.removeIf([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    mObservers.walk([&](const Observer& observer) {
        // A null filter matches every post of the name; an observer with a filter does not hear a
        // post made without an object.
        if (observer.name == name && (!observer.object || observer.object == object))
            (observer.target->*observer.handler)(object);
        return true;
    });
}

void NotificationCenter::reset() { mObservers.clear(); }

}  // namespace platform
