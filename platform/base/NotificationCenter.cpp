#include "platform/base/NotificationCenter.h"

#include <algorithm>

namespace platform {

struct NotificationCenter::Observer {
    Ref* target;
    SenderHandler handler;
    std::string name;
    Ref* object;
    bool removed = false;
};

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, SenderHandler handler, const std::string& name, Ref* object) {
    if (!target || !handler) return;
    if (std::any_of(mObservers.begin(), mObservers.end(),
                    [&](const auto& o) { return o->target == target && o->name == name; }))
        return;
    mObservers.push_back(std::make_shared<Observer>(Observer{target, handler, name, object}));
}

namespace {
// Marks the observers it takes out, so that a post in progress skips them.
template <class Observers, class Match>
int take(Observers& observers, Match match) {
    return static_cast<int>(std::erase_if(observers, [&](const auto& o) {
        if (!match(*o)) return false;
        o->removed = true;
        return true;
    }));
}
}  // namespace

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    take(mObservers, [&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return take(mObservers, [&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    const auto observers = mObservers;
    for (const auto& observer : observers) {
        if (observer->removed || observer->name != name) continue;
        if (observer->object && observer->object != object) continue;
        (observer->target->*observer->handler)(object);
    }
}

void NotificationCenter::reset() {
    take(mObservers, [](const Observer&) { return true; });
}

}  // namespace platform
