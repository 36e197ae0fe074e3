// Pictures: any file where the game reads one, through the platform's decoder (a texture
// refused, or made), then drawn on sprites at its own size and stretched over the view,
// through SDL's software renderer as a window shows them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    platform.alsoDrawWithSdl();
    const std::string path = FuzzPlatform::write("picture.png", FuzzPlatform::text(data, size));
    platform::Sprite* unscaled = platform::Sprite::create(path);
    if (!unscaled) return 0;
    platform::Scene* scene = platform::Scene::create();
    unscaled->setPosition(200, 120);
    scene->addChild(unscaled);
    if (platform::Sprite* stretched = platform::Sprite::create(path)) {
        const platform::Size picture = stretched->getContentSize();
        if (picture.width > 0 && picture.height > 0)
            stretched->setScale(std::min(800 / picture.width, 480 / picture.height));
        stretched->setPosition(400, 240);
        stretched->setOpacity(200);
        scene->addChild(stretched);
    }
    platform::Director& director = platform::Director::shared();
    director.runWithScene(scene);
    director.stepFrame(1.0f / 60);
    return 0;
}
