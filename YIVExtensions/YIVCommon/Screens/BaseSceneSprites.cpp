// Sprite names and animation files: how layouts and code turn names into drawable things.
#include <string>
#include <utility>
#include <vector>

#include "YIVExtensions/YIVCommon/Screens/BaseScene.h"
#include "platform/base/Log.h"
#include "platform/io/PropertyList.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/NinePatchSprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

using platform::PlistValue;

namespace {

// Turns names from layouts and animation files into sprites and animations. Sheets are first added
// to the shared frame cache, and both loaders then find their frames there by name.
// loadXmlCCSprite also reads a flip suffix from the name, while loadCCAnimationXml builds an
// animation once and afterwards takes it from the shared animation cache.
constexpr const char* kFlipHorizontal = "_fliph";
constexpr const char* kFlipVertical = "_flipv";
constexpr std::size_t kFlipSuffixLength = 6;
// Animation files count their frames' durations in tenths of a second.
constexpr float kDelayPerUnit = 0.1f;

}  // namespace

void BaseScene::addSpriteSheets(const PlistValue& sheets) {
    // Sheets are a list counted from 0, unlike layout entries and animation frames, which are
    // keyed from "1".
    for (std::size_t i = 0; i < sheets.size(); ++i)
        platform::SpriteFrameCache::shared().addSpriteFramesWithFile(sheets.at(i).text());
}

platform::Node* BaseScene::loadXmlCCSprite(const std::string& name, bool scale9, int width, int height) {
    float scaleX = 1, scaleY = 1;
    // Horizontal is tested first, so a name holding both suffixes is mirrored only horizontally.
    if (name.find(kFlipHorizontal) != std::string::npos)
        scaleX = -1;
    else if (name.find(kFlipVertical) != std::string::npos)
        scaleY = -1;
    // The suffix is expected at the end of the name.
    const bool mirrored = scaleX < 0 || scaleY < 0;
    // Both suffixes have the same length, so one cut serves either: "arrow_flipv" has 11
    // characters and keeps the first 5, "arrow".
    const std::string frameName = mirrored ? name.substr(0, name.size() - kFlipSuffixLength) : name;

    platform::SpriteFrame* frame = platform::SpriteFrameCache::shared().getSpriteFrame(frameName);
    // Callers must expect null for an unknown frame.
    if (!frame) return nullptr;
    platform::Node* sprite = nullptr;
    if (scale9) {
        sprite = platform::NinePatchSprite::createWithSpriteFrame(frame);
        sprite->setContentSize(platform::Size{static_cast<float>(width), static_cast<float>(height)});
    } else {
        sprite = platform::Sprite::createWithSpriteFrame(frame);
    }
    // Mirroring is done by a scale of -1, so code that rescales the node later has to keep the
    // sign.
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return sprite;
}

platform::Animation* BaseScene::loadCCAnimationXml(const std::string& path) {
    const PlistValue root = platform::PropertyList::readFile(path);
    if (root.isNone()) return nullptr;  // the reader has logged why
    if (!root.isDictionary()) {
        platform::Log::debug("BaseScene", "Animation file %s is not a dictionary", path.c_str());
        return nullptr;
    }
    const PlistValue* sheets = root.find("PlistFiles");
    if (!sheets) {
        platform::Log::debug("BaseScene", "Animation file %s names no sprite sheets", path.c_str());
        return nullptr;
    }
    // This happens before the cache is asked, so the sheets are added even when the animation
    // itself is already cached.
    addSpriteSheets(*sheets);

    platform::AnimationCache& cache = platform::AnimationCache::shared();
    const std::string& name = root["AnimationName"].text();
    // The name inside the file decides, not the path: a second file with the same AnimationName
    // gets the animation already cached, and its own frames are not read.
    if (platform::Animation* cached = cache.getAnimation(name)) return cached;

    const PlistValue& frames = root["frames"];
    std::vector<platform::Animation::Frame> shown;
    shown.reserve(frames.size());
    for (std::size_t i = 1; i <= frames.size(); ++i) {
        const PlistValue* entry = frames.find(std::to_string(i));
        // A gap in the numbering or an unknown frame drops that one frame; the others keep their
        // order.
        if (!entry) continue;
        const std::string& frameName = (*entry)["spriteframe"].text();
        platform::SpriteFrame* frame = platform::SpriteFrameCache::shared().getSpriteFrame(frameName);
        if (!frame) {
            platform::Log::debug("BaseScene", "Animation Frame Not Found = %s", frameName.c_str());
            continue;
        }
        // The duration is in units of kDelayPerUnit: 3 units last 0.3 seconds.
        shown.push_back({frame, (*entry)["delayUnits"].floatValue()});
    }
    if (shown.empty()) platform::Log::debug("BaseScene", "Animation file %s has no frame that can be shown", path.c_str());
    platform::Animation* animation =
        platform::Animation::create(std::move(shown), kDelayPerUnit, root["loops"].intValue());
    animation->setRestoreOriginalFrame(root["restoreOriginalFrame"].boolValue());
    cache.addAnimation(animation, name);
    return cache.getAnimation(name);
}
