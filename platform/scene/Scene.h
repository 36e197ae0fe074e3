#pragma once

#include "platform/scene/Node.h"

namespace platform {

// The root of a screen's node tree; its content size is the window size at creation.
class Scene : public Node {
public:
    static Scene* create();  // autoreleased
    Scene();
};

}  // namespace platform
