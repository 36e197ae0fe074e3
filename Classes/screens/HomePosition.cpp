/*
 * Reads a node's recorded resting place from its user object, falling back to the current position
 * when that slot holds nothing or another type.
 */
#include "screens/HomePosition.h"

#include "platform/scene/Node.h"

namespace screens {

HomePosition* HomePosition::create(platform::Vec2 position) {
    auto* home = new HomePosition(position);
    home->autorelease();
    return home;
}

platform::Vec2 HomePosition::of(const platform::Node* node) {
    if (const auto* home = dynamic_cast<const HomePosition*>(node->getUserObject())) return home->position();
    return node->getPosition();
}

}  // namespace screens
