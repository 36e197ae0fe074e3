#include "platform/app/SharedState.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/NotificationCenter.h"
#include "platform/io/FileUtils.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"

namespace platform {

void resetSharedState() {
    // Scenes first: their nodes hold the frames and textures the caches are asked to drop.
    Director::shared().reset();
    NotificationCenter::shared().reset();
    AutoreleasePool::shared().drain();
    AnimationCache::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAllTextures();
    BitmapFont::purgeCache();
    AutoreleasePool::shared().drain();
    FileUtils::shared().reset();
}

}  // namespace platform
