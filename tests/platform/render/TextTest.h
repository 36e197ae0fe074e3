#pragma once

#include <string>
#include <vector>

#include "support/RecordingRenderer.h"
#include "platform/backends/sdl/SdlFontBackend.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessTest.h"

namespace render_tests {

using namespace platform;

// A fresh platform whose assets are the text and widget fixtures, with the SDL image decoder and
// font backend installed, the log recorded and every cache emptied afterwards.
class TextTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        support::HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/widgets");
        FileUtils::shared().setPopupNotify(false);
        TextureCache::shared().setDecoder(&mDecoder);
        FontMetrics::setShared(&mFonts);
    }

    void TearDown() override {
        BitmapFont::purgeCache();
        TextureCache::shared().removeAllTextures();
        TextureCache::shared().setDecoder(nullptr);
        FontMetrics::setShared(nullptr);
        FileUtils::shared().reset();
        support::HeadlessTest::TearDown();
    }

    // A running scene to put touchable nodes in.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::shared().runWithScene(scene);
        stepFrames(1);
        return scene;
    }

    // A plain picture of the given size, in memory.
    static NinePatchSprite* patch(int width, int height) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
        Texture* texture = Texture::create(width, height, std::move(pixels));
        return NinePatchSprite::createWithSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, width, height)));
    }

    SdlImageDecoder mDecoder;
    SdlFontBackend mFonts;
    RecordingLogSink mLog;
    RecordingRenderer mRenderer;
};

}  // namespace render_tests
