#pragma once

#include <functional>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace yiv {

// How the flow handler makes one of the game's screens without knowing its class: the
// scene factory (a new autoreleased scene whose child with tag 1 is the screen's layer, or
// nullptr when it cannot be made) and the test that tells that screen's layer from others.
struct ScreenFactory {
    std::function<platform::Scene*()> create;
    std::function<bool(const platform::Node* layer)> isScreen;

    // The factory of a screen class: `create` makes its scene, its layers are Layer objects.
    template <class Layer>
    static ScreenFactory of(platform::Scene* (*create)()) {
        return {create, [](const platform::Node* layer) { return dynamic_cast<const Layer*>(layer) != nullptr; }};
    }
};

}  // namespace yiv
