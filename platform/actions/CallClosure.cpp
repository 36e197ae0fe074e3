#include "platform/actions/CallClosure.h"

namespace platform {

CallClosure* CallClosure::create(std::function<void()> function) {
    if (!function) return nullptr;
    auto* action = new CallClosure(std::move(function));
    action->autorelease();
    return action;
}

}  // namespace platform
