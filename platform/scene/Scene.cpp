#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace platform {

Scene* Scene::create() { return static_cast<Scene*>((new Scene)->autorelease()); }

Scene::Scene() { setContentSize(Director::shared().getWinSize()); }

}  // namespace platform
