#include <map>
#include <set>
#include <vector>

#include "platform/io/PropertyList.h"
#include "platform/render/SpriteFrame.h"
#include "tools/GeneratorTest.h"

namespace tools_tests {
namespace {

using namespace platform;

const fs::path kCommitted = ZUKDAX_FIXTURES "/../../assets";
const char* const kSets[] = {"Resource480x320", "Resource800x480", "Resource1280x720", "Resource1600x720"};
const std::string kCharacters = "Sprites/k4vcharacters.plist";
const std::string kLevel = "Sprites/k4vleveldata.plist";

// Every animation the loading screen preloads, with the sheet it must take its frames from:
// a sprite in a batch can only show frames of the batch's sheet ("" where no batch is involved).
const std::map<std::string, std::string> kPreloaded = {
    {"k4vstart", kCharacters}, {"k4vstart_01", kCharacters}, {"k4vfudrun", kCharacters},
    {"k4vfudjump", kCharacters}, {"k4vfudjumpr", kCharacters}, {"k4vfudhold", kCharacters},
    {"k4vfudholdr", kCharacters}, {"k4vfhold2", kCharacters}, {"k4vfholdr2", kCharacters},
    {"k4vfsplt2", kCharacters}, {"k4vfspltr2", kCharacters}, {"k4vfdhold", kCharacters},
    {"k4vfdholdr", kCharacters}, {"k4vf1eye1", kCharacters}, {"k4vf1eye2", kCharacters},
    {"k4vf1eyer1", kCharacters}, {"k4vf1eyer2", kCharacters}, {"k4vf2eye1", kCharacters},
    {"k4v3eye1", kCharacters}, {"k4v3eye3", kCharacters}, {"k4v3eyer1", kCharacters},
    {"k4v3eyer3", kCharacters}, {"k4vfudhitd2_2", kCharacters}, {"k4vfudhitd3_2", kCharacters},
    {"k4vfudhitd4_2", kCharacters}, {"k4vfudhitdr3_2", kCharacters}, {"k4vfudhitdr4_2", kCharacters},
    {"k4vfudhitu0_1", kCharacters}, {"k4vfudhitur0_1", kCharacters}, {"k4vfudhitu1_1", kCharacters},
    {"k4vfudhitur1_1", kCharacters}, {"k4vfudhitu2_1", kCharacters}, {"k4vfudhitu3_1", kCharacters},
    {"k4vfudhitur3_1", kCharacters}, {"k4vfudhitu4_1", kCharacters}, {"k4vfudhitur4_1", kCharacters},
    {"k4vfgameover", kCharacters}, {"k4vsnd", kLevel}, {"k4vlfclt1", kLevel},
    {"k4voba", ""}, {"k4vobb", ""}, {"k4vobc", ""}, {"k4vblst", ""}, {"k4vblst_1", ""},
    {"k4vclt01", ""}, {"k4vclt02", ""}, {"k4vclt03", ""}};

struct Anim {
    std::string sheet;
    std::vector<std::string> frames;
    int loops = 0;
    float units = 0;  // one pass, in tenths of a second
};

// One pass of an animation file: its sheet, frames, loop count and length.
Anim readAnim(const fs::path& file) {
    PlistValue root = PropertyList::readFile(file.string());
    Anim anim;
    const PlistValue* sheets = root.find("PlistFiles");
    if (sheets && sheets->size() == 1) anim.sheet = sheets->at(0).text();
    anim.loops = root["loops"].intValue();
    const PlistValue& frames = root["frames"];
    for (std::size_t i = 1; i <= frames.size(); ++i) {
        const PlistValue& frame = frames[std::to_string(i)];
        anim.frames.push_back(frame["spriteframe"].text());
        anim.units += frame["delayUnits"].floatValue();
    }
    return anim;
}

// Runs the generator into a temporary folder: it draws three sets and takes a while.
class ArtMakeTest : public GeneratorTest {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "zukdax-artmake-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        sOut = pattern;
        std::string command = tool("artmake/artmake.py") + " --list " + quoted((sOut / "frames.txt").string()) +
                              " " + quoted((sOut / "assets").string()) + " >" + quoted((sOut / "log").string()) +
                              " 2>&1";
        int status = std::system(command.c_str());
        sStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static void TearDownTestSuite() { fs::remove_all(sOut); }

    void SetUp() override {
        GeneratorTest::SetUp();
        ASSERT_EQ(sStatus, 0) << readBytes(sOut / "log");
    }

    static inline fs::path sOut;
    static inline int sStatus = -1;
};

TEST_F(ArtMakeTest, RegeneratingGivesTheCommittedBytes) {
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sOut / "assets")) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), sOut / "assets");
        SCOPED_TRACE(relative.string());
        ASSERT_TRUE(fs::exists(kCommitted / relative));
        EXPECT_TRUE(readBytes(entry.path()) == readBytes(kCommitted / relative));
        ++compared;
    }
    EXPECT_GT(compared, 3 * 47);
    EXPECT_TRUE(readBytes(sOut / "frames.txt") == readBytes(ZUKDAX_FIXTURES "/../../tools/artmake/frames.txt"));
}

// The shipped art, which the test above shows is what the generator makes.
class ArtFilesTest : public GeneratorTest {};

TEST_F(ArtFilesTest, EveryPreloadedAnimationShowsFramesOfItsBatchSheetOnOneCanvas) {
    for (const char* set : kSets) {
        fs::path root = kCommitted / set;
        std::set<std::pair<float, float>> characterCanvases;
        for (const auto& [name, batchSheet] : kPreloaded) {
            SCOPED_TRACE(std::string(set) + " " + name);
            Anim anim = readAnim(root / "Sprites/Animation" / (name + ".anim"));
            ASSERT_FALSE(anim.frames.empty());
            if (!batchSheet.empty()) {
                EXPECT_EQ(anim.sheet, batchSheet);
            }
            SpriteFrameCache::shared().removeAll();
            ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile((root / anim.sheet).string()));
            EXPECT_GT(anim.units, 0);
            for (const std::string& frame : anim.frames) {
                SpriteFrame* sprite = SpriteFrameCache::shared().getSpriteFrame(frame);
                ASSERT_NE(sprite, nullptr) << frame;
                // The pair's sprites all stand on the character position: one canvas keeps them aligned.
                if (batchSheet == kCharacters) {
                    characterCanvases.insert({sprite->getOriginalSize().width, sprite->getOriginalSize().height});
                }
            }
        }
        EXPECT_EQ(characterCanvases.size(), 1u) << set;
    }
}

TEST_F(ArtFilesTest, JumpTimingsLetDaxStopHoldingBeforeZukLandsAndRunningOutlastsARun) {
    fs::path anims = kCommitted / kSets[1] / "Sprites/Animation";
    auto seconds = [&](const std::string& name) {
        Anim anim = readAnim(anims / (name + ".anim"));
        return anim.units * anim.loops / 10;
    };
    // The split rise is played in 0.2 s; the hold and the reversed rise at their own length.
    EXPECT_LT(seconds("k4vfdhold"), 0.2f + seconds("k4vfhold2") + seconds("k4vfsplt2"));
    EXPECT_GT(seconds("k4vfudhold"), 0.3f);  // time enough to tap for the split
    for (const char* endless : {"k4vfudrun", "k4vsnd", "k4vf1eye1", "k4v3eye1", "k4voba", "k4vclt01"}) {
        EXPECT_GT(seconds(endless), 3600) << endless;
    }
}

}  // namespace
}  // namespace tools_tests
