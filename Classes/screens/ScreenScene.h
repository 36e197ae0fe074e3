#pragma once

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/scene/Scene.h"

namespace screens {

// Where the screen flow, the application and the natives look for a scene's screen layer.
constexpr int kScreenLayerTag = 1;

// The scene factory every screen shares: a new scene holding a new Screen layer as its
// child with z-order 1 and tag 1. Autoreleased; nullptr when the layer cannot be made.
template <class Screen>
platform::Scene* screenScene() {
    Screen* layer = BaseScene::create<Screen>();
    if (!layer) return nullptr;
    platform::Scene* scene = platform::Scene::create();
    scene->addChild(layer, 1, kScreenLayerTag);
    return scene;
}

}  // namespace screens
