/*
 * Packs a folder of frames into one sheet and loads it back through the platform's
 * SpriteFrameCache, comparing each frame's pixels with its source picture. Other tests check that
 * equal input gives equal bytes and that a failed run prints one line and leaves neither the
 * .plist nor the .png. The cache is shared by the whole process, so it has to be emptied before
 * each sheet is loaded.
 */
#include <cstring>
#include <vector>

#include "platform/render/SpriteFrame.h"
#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

using namespace platform;

const fs::path kFrames = ZUKDAX_FIXTURES "/../tools/frames";
constexpr float kPadding = 2;

// Being clear along one axis is enough. With a gap of 2, a rectangle that ends at 10 allows the
// next to start at 12 but not at 11.
bool apart(const Rect& a, const Rect& b, float gap) {
    return a.maxX() + gap <= b.minX() || b.maxX() + gap <= a.minX() || a.maxY() + gap <= b.minY() ||
           b.maxY() + gap <= a.minY();
}

class SheetPackTest : public GeneratorTest {
protected:
    int pack(const fs::path& frames, const fs::path& sheet, const std::string& options = "") {
        return run(tool("sheetpack/sheetpack.py") + " " + options + " " + quoted(frames.string()) + " " +
                   quoted(sheet.string()));
    }
};

TEST_F(SheetPackTest, EveryFrameLoadsWithItsOwnPixels) {
    struct Case {
        const char* options;
        Rect paddedRect;  // where the frame with a transparent border keeps its pixels
    };
    // The padded frame is 10 by 6 with its visible pixels in a 4 by 2 block at (3, 1); only
    // trimming reduces it to that block.
    for (Case c : {Case{"", Rect(0, 0, 10, 6)}, Case{"--trim", Rect(3, 1, 4, 2)}}) {
        SCOPED_TRACE(c.options);
        // Both rounds use the same frame names, so leftovers could satisfy the lookups of the
        // second round and would upset the count at the end.
        SpriteFrameCache::shared().removeAll();
        fs::path sheet = mDir / (std::string(c.options) + "sheet.plist");
        ASSERT_EQ(pack(kFrames, sheet, c.options), 0) << output();
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.string()));

        std::vector<Rect> placed;
        for (const auto& entry : fs::directory_iterator(kFrames)) {
            if (entry.path().extension() != ".png") continue;
            // Frames are registered under the file name without its extension.
            std::string name = entry.path().stem().string();
            SCOPED_TRACE(name);
            SpriteFrame* frame = SpriteFrameCache::shared().getSpriteFrame(name);
            ASSERT_NE(frame, nullptr);
            ImageDecoder::Image input = decode(entry.path());
            ASSERT_GT(input.width, 0);
            EXPECT_EQ(frame->getOriginalSize(), (Size{float(input.width), float(input.height)}));
            // The part of the source picture that the sheet keeps: the offset says where it
            // starts, the packed rectangle how large it is. Untrimmed, it is the whole picture.
            Rect kept(frame->getOffset().x, frame->getOffset().y, frame->getRect().size.width,
                      frame->getRect().size.height);
            if (name == "k4vpadded") {
                EXPECT_EQ(kept, c.paddedRect);
            }

            const Texture* texture = frame->getTexture();
            int x0 = int(frame->getRect().minX()), y0 = int(frame->getRect().minY());
            for (int y = 0; y < int(kept.size.height); ++y) {
                // The sheet and the source have different widths, so each row is located with its
                // own stride and compared separately. In a sheet 64 wide, a frame at (12, 0) has
                // its second row at byte (64 + 12) * 4 = 304.
                const std::uint8_t* got = &texture->getPixels()[((y0 + y) * texture->getWidth() + x0) * 4];
                const std::uint8_t* want = &input.rgba[((int(kept.minY()) + y) * input.width + int(kept.minX())) * 4];
                ASSERT_EQ(std::memcmp(got, want, std::size_t(kept.size.width) * 4), 0) << "row " << y;
            }
            for (const Rect& other : placed) EXPECT_TRUE(apart(frame->getRect(), other, kPadding));
            placed.push_back(frame->getRect());
        }
        // The folder's other files are not frames.
        EXPECT_EQ(SpriteFrameCache::shared().size(), placed.size());
        // A fixed count keeps the test from passing when the loop found no pictures at all.
        EXPECT_EQ(placed.size(), 4u);
    }
}

TEST_F(SheetPackTest, SameFramesGiveTheSameBytes) {
    for (const char* run : {"a", "b"}) {
        fs::create_directory(mDir / run);
        ASSERT_EQ(pack(kFrames, mDir / run / "sheet.plist", "--trim"), 0) << output();
    }
    for (const char* file : {"sheet.plist", "sheet.png"}) {
        SCOPED_TRACE(file);
        std::string first = readBytes(mDir / "a" / file);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, readBytes(mDir / "b" / file));
    }
}

TEST_F(SheetPackTest, BadFramesOrOutputAreOneLineOfErrorAndWriteNothing) {
    fs::create_directory(mDir / "empty");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool runs.
    std::ofstream(mDir / "empty" / "notes.txt") << "no frames here\n";
    fs::create_directory(mDir / "broken");
    std::ofstream(mDir / "broken" / "k4vbad.png") << "not a picture";
    struct Case {
        const char* what;
        fs::path frames, sheet;
    };
    // The first three cases fail on their input, the last has good frames and fails only on
    // writing.
    for (const Case& c : {Case{"no such folder", mDir / "missing", mDir / "missing.plist"},
                          Case{"no frames", mDir / "empty", mDir / "empty.plist"},
                          Case{"a broken frame", mDir / "broken", mDir / "broken.plist"},
                          Case{"no folder to write in", kFrames, mDir / "nowhere" / "sheet.plist"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(pack(c.frames, c.sheet), 0);
        EXPECT_TRUE(output().starts_with("sheetpack: ")) << output();
        // The first line break must be the last character, so there is exactly one line. Empty
        // output would make both sides npos; the prefix check above rules that out.
        EXPECT_EQ(output().find('\n'), output().size() - 1) << output();
        EXPECT_FALSE(fs::exists(c.sheet));
        EXPECT_FALSE(fs::exists(fs::path(c.sheet).replace_extension(".png")));
    }
}

}  // namespace
}  // namespace tools_tests
