#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backends/sdl/SdlImageDecoder.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace tools_tests {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the asset generators in a fresh temporary folder, removed afterwards, and lets the
// platform's own readers load what they wrote (pictures decoded by the SDL backend).
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zukdax-tools-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        platform::FileUtils::shared().setPopupNotify(false);
        platform::TextureCache::shared().setDecoder(&mDecoder);
    }

    void TearDown() override {
        platform::BitmapFont::purgeCache();
        platform::SpriteFrameCache::shared().removeAll();
        platform::TextureCache::shared().removeAllTextures();
        platform::TextureCache::shared().setDecoder(nullptr);
        platform::AutoreleasePool::shared().drain();
        platform::FileUtils::shared().reset();
        fs::remove_all(mDir);
    }

    // A generator script under tools/.
    static std::string tool(const std::string& script) { return ZUKDAX_FIXTURES "/../../tools/" + script; }
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }

    // Runs a shell command; its exit status, with what it printed kept for output().
    int run(const std::string& command) {
        fs::path log = mDir / "command.log";
        int status = std::system((command + " >" + quoted(log.string()) + " 2>&1").c_str());
        mOutput = readBytes(log);
        fs::remove(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& output() const { return mOutput; }

    // Decodes a picture file; an empty image when it cannot be read.
    platform::ImageDecoder::Image decode(const fs::path& file) {
        std::string bytes = readBytes(file);
        platform::ImageDecoder::Image image;
        mDecoder.decode({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, image);
        return image;
    }

    fs::path mDir;

private:
    platform::SdlImageDecoder mDecoder;
    std::string mOutput;
};

}  // namespace tools_tests
