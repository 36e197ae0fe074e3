#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

// Whether a node is in a running scene and neither it nor an ancestor is hidden.
inline bool isShownOnScreen(const Node& node) {
    if (!node.isRunning()) return false;
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Whether a node may take a touch at a point in world coordinates: it is shown on screen
// and no scroll view around it (or that it is) clips the point away, so content scrolled
// out of a view cannot be tapped where it is not drawn.
bool isShownAt(const Node& node, Vec2 worldPoint);

}  // namespace platform
