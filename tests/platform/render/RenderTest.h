/*
 * Points the shared file and texture services at the render fixtures for one test, then empties
 * the caches and resets those services. A derived fixture that loads assets calls this SetUp
 * first, because loading needs the search root and the decoder. The log, the renderer and the list
 * of temporary files are members, so each test starts with fresh ones.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/RecordingLogSink.h"
#include "platform/io/FileUtils.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessTest.h"
#include "support/RecordingRenderer.h"
#include "support/TempPath.h"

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
        // Emptied from the users down to what they use: animations refer to frames, and frames to
        // textures.
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAllTextures();
        // The texture cache is shared and outlives mDecoder, a member of this fixture, so it must
        // not keep the pointer.
        TextureCache::shared().setDecoder(nullptr);
        FileUtils::shared().reset();
        for (const std::string& path : mTempFiles) std::remove(path.c_str());
        HeadlessTest::TearDown();
    }

    static std::string fixture(const std::string& name) { return ZUKDAX_FIXTURES "/render/" + name; }

    static std::string fixtureBytes(const std::string& name) {
        std::ifstream file(fixture(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Writes a file in the test's temporary folder, removed again after the test.
    std::string writeTempFile(const std::string& name, const std::string& contents) {
        std::string path = support::tempPath(name);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is handed out.
        std::ofstream(path, std::ios::binary) << contents;
        mTempFiles.push_back(path);
        return path;
    }

    std::vector<std::string> mTempFiles;

    SdlImageDecoder mDecoder;
    RecordingLogSink mLog;
    RecordingRenderer mRenderer;
};

}  // namespace render_tests
