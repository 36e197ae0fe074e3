#pragma once

#include <string>

#include "platform/base/DelegateList.h"
#include "platform/base/Handlers.h"

namespace platform {

// Named broadcasts. An observer is a (target, handler) pair listening for one name; with
// an object filter it hears only posts made with that object. Targets and objects are
// not retained: a target removes itself before it goes. Observers removed during a post
// are not called again; observers added during a post hear the next one.
class NotificationCenter {
public:
    static NotificationCenter& shared();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // A second observer with the same target and name is ignored.
    void addObserver(Ref* target, SenderHandler handler, const std::string& name, Ref* object = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Ref* target);
    // Calls each matching observer's handler with `object` as the sender.
    void postNotification(const std::string& name, Ref* object = nullptr);

    // Forgets every observer, as in a new process.
    void reset();

private:
    struct Observer {
        Ref* target;
        SenderHandler handler;
        std::string name;
        Ref* object;
    };
    DelegateList<Observer> mObservers;
};

}  // namespace platform
