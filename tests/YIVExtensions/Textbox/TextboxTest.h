#pragma once

#include <string>

#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"
#include "platform/backends/sdl/SdlFontBackend.h"
#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessTest.h"
#include "support/RecordingMessageBox.h"

namespace textbox {

// A fresh platform reading one of the text fixture trees ("tables", "malformed",
// "broken") in a chosen language, with fonts and images, message boxes and the log
// recorded, and the text tables back to unloaded before and after each test.
class TextboxTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        support::HeadlessTest::SetUp();
        yiv::TextCache::sharedTextCache()->reset();
        useTree("tables");
        platform::TextureCache::shared().setDecoder(&mDecoder);
        platform::FontMetrics::setShared(&mFonts);
    }

    void TearDown() override {
        yiv::TextCache::sharedTextCache()->reset();
        platform::TextureCache::shared().setDecoder(nullptr);
        platform::FontMetrics::setShared(nullptr);
        support::HeadlessTest::TearDown();
    }

    static void useTree(const std::string& tree, const std::string& language = "EN") {
        platform::FileUtils::shared().setSearchRoot(std::string(ZUKDAX_FIXTURES "/text/") + tree);
        platform::FileUtils::shared().setLanguageCode(language);
    }

    platform::SdlImageDecoder mDecoder;
    platform::SdlFontBackend mFonts;
    platform::RecordingMessageBox mMessages;
    platform::RecordingLogSink mLog;
};

}  // namespace textbox
