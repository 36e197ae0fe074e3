// Animation files: any file loaded over the screen fixtures' sheets, the animation it
// makes played on a sprite for a few frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/render/Animate.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform(ZUKDAX_FIXTURES "/ui");
    const std::string path = FuzzPlatform::write("input.anim", FuzzPlatform::text(data, size));
    platform::Animation* animation = BaseScene::loadCCAnimationXml(path);
    if (!animation) return 0;
    platform::Scene* scene = platform::Scene::create();
    platform::Sprite* sprite = platform::Sprite::create();
    scene->addChild(sprite);
    platform::Director& director = platform::Director::shared();
    director.runWithScene(scene);
    sprite->runAction(platform::Animate::create(animation));
    for (int i = 0; i < 8; ++i) director.stepFrame(0.25f);
    return 0;
}
