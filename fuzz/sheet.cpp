// Sprite sheets: any sheet over a real texture, then every frame it made drawn on a
// sprite, plain and as a nine-patch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "platform/io/PropertyList.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the picture is copied on the first input only
    // and later inputs find it already in place.
    static const bool textureCopied = (FuzzPlatform::copyFixture("render/sheet.png", "sheet.png"), true);
    (void)textureCopied;
    FuzzPlatform platform;
    const std::string path = FuzzPlatform::write("sheet.plist", FuzzPlatform::text(data, size));
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::shared();
    // A sheet that the cache refuses ends the input here, before any scene is built.
    if (!frames.addSpriteFramesWithFile(path)) return 0;
    platform::Scene* scene = platform::Scene::create();
    platform::Director::shared().runWithScene(scene);
    // The same bytes are parsed a second time to learn the frame names: the keys under "frames"
    // are what the loop looks up in the cache.
    const platform::PlistValue sheet = platform::PropertyList::readBuffer(reinterpret_cast<const char*>(data), size);
    const platform::PlistValue& names = sheet["frames"];
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each lookup is checked for null, so a name that yields no sprite, frame or patch is
        // passed over and the rest are still drawn.
        if (platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(names.keyAt(i))) scene->addChild(sprite);
        if (platform::SpriteFrame* frame = frames.getSpriteFrame(names.keyAt(i))) {
            if (platform::NinePatchSprite* patch = platform::NinePatchSprite::createWithSpriteFrame(frame)) {
                patch->setContentSize({90, 45});
                scene->addChild(patch);
            }
        }
    }
    platform::Director::shared().stepFrame(1.0f / 60);
    return 0;
}
