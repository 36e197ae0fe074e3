#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;

// Callbacks are member functions of Ref-derived classes, held as (target, member) pairs so
// that a scheduled callback can be found again and cancelled by the same pair.
using UpdateHandler = void (Ref::*)(float dt);
using CallHandler = void (Ref::*)();
using NodeHandler = void (Ref::*)(Node* node);
using NodeDataHandler = void (Ref::*)(Node* node, void* data);
using SenderHandler = void (Ref::*)(Ref* sender);
using ControlHandler = void (Ref::*)(Ref* sender, unsigned int controlEvent);

// Converts a member of a derived class to the handler type: handler<UpdateHandler>(&Game::tick).
template <class Handler, class Member>
constexpr Handler handler(Member member) {
    return static_cast<Handler>(member);
}

}  // namespace platform
