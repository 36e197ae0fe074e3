/*
 * Climbs from the node itself to the root, so with nested scroll views the point must lie inside
 * every one.
 */
#include "platform/widgets/ShownOnScreen.h"

#include "platform/widgets/ScrollView.h"

namespace platform {

bool isShownAt(const Node& node, Vec2 worldPoint) {
    if (!isShownOnScreen(node)) return false;
    for (const Node* n = &node; n; n = n->getParent())
        if (auto* view = dynamic_cast<const ScrollView*>(n); view && !view->viewContains(worldPoint)) return false;
    return true;
}

}  // namespace platform
