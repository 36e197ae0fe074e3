#pragma once

#include "platform/scene/Node.h"

namespace platform {

// Whether a node is in a running scene and neither it nor an ancestor is hidden: only
// then may it take a touch.
inline bool isShownOnScreen(const Node& node) {
    if (!node.isRunning()) return false;
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace platform
