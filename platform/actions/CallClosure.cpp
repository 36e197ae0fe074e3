/*
 * Creates the closure action, turning away an empty function because calling one would throw.
 */
#include "platform/actions/CallClosure.h"

namespace platform {

CallClosure* CallClosure::create(std::function<void()> function) {
    if (!function) return nullptr;
    return autoreleased(new CallClosure(std::move(function)));
}

}  // namespace platform
