#pragma once

#include <string>

#include "platform/backends/headless/RecordingRenderer.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessTest.h"

namespace render_tests {

using namespace platform;

// A fresh platform whose assets are the render fixtures, decoded by the SDL backend, with
// the log recorded and every cache emptied afterwards.
class RenderTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        FileUtils::shared().setSearchRoot(ZUKDAX_FIXTURES "/render");
        FileUtils::shared().setPopupNotify(false);
        TextureCache::shared().setDecoder(&mDecoder);
    }

    void TearDown() override {
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAllTextures();
        TextureCache::shared().setDecoder(nullptr);
        FileUtils::shared().reset();
        HeadlessTest::TearDown();
    }

    static std::string fixture(const std::string& name) { return ZUKDAX_FIXTURES "/render/" + name; }

    SdlImageDecoder mDecoder;
    RecordingLogSink mLog;
    RecordingRenderer mRenderer;
};

}  // namespace render_tests
