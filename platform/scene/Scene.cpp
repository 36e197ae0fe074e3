/*
 * Creates scene roots, reading the window size once without following later changes.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace platform {

Scene* Scene::create() { return autoreleased(new Scene); }

Scene::Scene() { setContentSize(Director::shared().getWinSize()); }

}  // namespace platform
