/*
 * Builds one render case for each resource set, holding the set's sprite frames both as batched
 * sprites in a node tree and as texel copies in a RawPicture. For each set the search root is
 * moved to its folder, its sheets are listed, and each frame found is added to both forms at the
 * same place. The shared frame cache and search root are changed on the way: the root is put back
 * at the end, while the cache is left empty.
 */
#include "bench/SheetCases.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "platform/render/SpriteFrameCache.h"

namespace bench {

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The sheets of one set, from its folder, in name order.
std::vector<std::string> sheetsOf(const fs::path& set) {
    std::vector<std::string> sheets;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(set)) {
        // A property list directly inside a folder named Layouts is skipped without being read.
        if (file.path().extension() != ".plist" || file.path().parent_path().filename() == "Layouts") continue;
        if (PropertyList::readFile(file.path().string())["frames"].isDictionary())
            sheets.push_back(fs::relative(file.path(), set).string());
    }
    // Directory iteration has no fixed order. Sorting keeps the drawing order and the random
    // places the same from run to run.
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

// A sheet's frames, each placed whole on the output where it fits (a larger one from the
// output's bottom left corner), with whole-pixel corners.
void addSheet(const CaseParts& parts, RenderCase& c, const std::string& sheet, std::mt19937& random) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    // Emptied first, so that a frame name also used by an earlier sheet cannot bring back that
    // sheet's frame.
    cache.removeAll();
    if (!cache.addSpriteFramesWithFile(sheet)) return;
    const PlistValue frames = PropertyList::readFile(sheet)["frames"];
    SpriteBatchNode* batch = nullptr;
    SDL_Texture* texture = nullptr;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SpriteFrame* frame = cache.getSpriteFrame(frames.keyAt(i));
        if (!frame) continue;
        // Made at the first frame found, so a sheet without usable frames adds no batch. The later
        // frames are copied from this same texture.
        if (!batch) {
            batch = SpriteBatchNode::createWithTexture(frame->getTexture());
            c.tree->addChild(batch);
            texture = c.raw->upload(*frame->getTexture());
        }
        const Size whole = frame->getOriginalSize();
        // With 800 pixels of room, a frame 100 wide gets a place from 0 to 700; one 800 wide or
        // more gets 0 and takes no random number.
        auto place = [&](int room, float size) {
            return room > size ? std::uniform_int_distribution<int>(0, room - static_cast<int>(size))(random) : 0;
        };
        const int x = place(parts.width, whole.width), y = place(parts.height, whole.height);
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
        batch->addChild(sprite);

        const Rect& cell = frame->getRect();
        const SDL_Rect from{static_cast<int>(cell.minX()), static_cast<int>(cell.minY()),
                            static_cast<int>(cell.size.width), static_cast<int>(cell.size.height)};
        // The tree measures y upwards from the bottom, SDL downwards from the top, and the frame's
        // offset is counted down from the top of its whole size. On an output 480 high, y 100,
        // whole height 50 and offset 10 give 480 - 100 - 50 + 10 = 340.
        const int top = parts.height - y - static_cast<int>(whole.height) + static_cast<int>(frame->getOffset().y);
        const SDL_Rect to{x + static_cast<int>(frame->getOffset().x), top, from.w, from.h};
        c.raw->addCopy(texture, from, to);
    }
}

}  // namespace

std::vector<RenderCase> makeSheetCases(const CaseParts& parts, const std::string& assets) {
    std::vector<fs::path> sets;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets))
        if (entry.is_directory() && entry.path().filename().string().starts_with("Resource")) sets.push_back(entry.path());
    std::sort(sets.begin(), sets.end());
    const std::string root = FileUtils::shared().getSearchRoot();
    std::vector<RenderCase> cases;
    for (const fs::path& set : sets) {
        RenderCase c{set.filename().string() + " sheets", Node::create(), std::make_unique<RawPicture>(parts.renderer)};
        FileUtils::shared().setSearchRoot(set.string());
        // The same seed for each set, so a set's places do not depend on the sets before it.
        std::mt19937 random(7);
        for (const std::string& sheet : sheetsOf(set)) addSheet(parts, c, sheet, random);
        cases.push_back(std::move(c));
    }
    // This also drops frames cached before the call, so cases made from parts.coin have to be
    // built earlier.
    SpriteFrameCache::shared().removeAll();
    FileUtils::shared().setSearchRoot(root);
    return cases;
}

}  // namespace bench
