#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {
class Node;
}

namespace screens {

// Where a node that the menus move about belongs, attached to it as its user object.
class HomePosition : public platform::Ref {
public:
    // Autoreleased.
    static HomePosition* create(platform::Vec2 position);

    platform::Vec2 position() const { return mPosition; }
    // The home attached to `node`; the node's own position when it has none.
    static platform::Vec2 of(const platform::Node* node);

private:
    explicit HomePosition(platform::Vec2 position) : mPosition(position) {}

    platform::Vec2 mPosition;
};

}  // namespace screens
