/*
 * Loads sprite sheets into a table of frames keyed by name, and remembers which sheets were
 * loaded. A sheet passes through in steps: resolve its path, read the property list, load the
 * texture, then check and store the entries one by one. A failure before the entries stops the
 * load with nothing stored, while a bad entry costs only itself. Names share one table across
 * sheets, so loading order decides which frame a repeated name keeps.
 */
#include "platform/render/SpriteFrameCache.h"

#include <optional>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistNumber.h"
#include "platform/io/PropertyList.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

constexpr const char* kTag = "SpriteFrameCache";

// Keeps the trailing slash, so a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and "icons.plist" gives an empty string.
std::string folderOf(const std::string& file) {
    std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The frame an entry describes, or nullptr (logged) when its rectangle is missing, not
// made of numbers or not inside the texture.
SpriteFrame* frameFromEntry(const PlistValue& entry, Texture* texture, const std::string& name,
                            const std::string& sheet) {
    float values[4];
    const char* keys[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        std::optional<float> value = plistNumber(entry.find(keys[i]));
        if (!value) {
            Log::debug(kTag, "frame %s in %s has no number for %s", name.c_str(), sheet.c_str(), keys[i]);
            return nullptr;
        }
        values[i] = *value;
    }
    Rect rect(values[0], values[1], values[2], values[3]);
    // Touching the far edge is allowed: x 32 with width 32 fits a texture 64 wide, while x 33 does
    // not.
    if (rect.minX() < 0 || rect.minY() < 0 || rect.size.width < 0 || rect.size.height < 0 ||
        rect.maxX() > texture->getWidth() || rect.maxY() > texture->getHeight()) {
        Log::debug(kTag, "frame %s in %s lies outside its texture", name.c_str(), sheet.c_str());
        return nullptr;
    }
    // Each trim value falls back on its own, so an entry with none of them is an untrimmed picture
    // the size of its rectangle.
    Size original{plistNumber(entry.find("originalWidth")).value_or(rect.size.width),
                  plistNumber(entry.find("originalHeight")).value_or(rect.size.height)};
    Vec2 offset{plistNumber(entry.find("offsetX")).value_or(0), plistNumber(entry.find("offsetY")).value_or(0)};
    return SpriteFrame::create(texture, rect, original, offset);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet) {
    std::string path = FileUtils::shared().fullPathForFilename(sheet);
    // Compared by resolved path, so two spellings that resolve to the same file count as one
    // sheet.
    if (mLoadedSheets.contains(path)) return true;

    PlistValue root = PropertyList::readFile(sheet);
    if (root.isNone()) return false;  // the reader has said why
    const PlistValue& textureName = root["texture"];
    if (textureName.text().empty()) {
        Log::debug(kTag, "sprite sheet %s names no texture", sheet.c_str());
        return false;
    }
    Texture* texture = TextureCache::shared().addImage(folderOf(sheet) + textureName.text());
    if (!texture) return false;  // the texture cache has said why

    const PlistValue& frames = root["frames"];
    if (!frames.isDictionary()) {
        Log::debug(kTag, "sprite sheet %s has no frames dictionary", sheet.c_str());
        return false;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string& name = frames.keyAt(i);
        // Tested before the entry is parsed, so a repeated name is skipped without being checked
        // or logged.
        if (mFrames.contains(name)) continue;
        if (SpriteFrame* frame = frameFromEntry(frames.at(i), texture, name, sheet)) mFrames[name] = frame;
    }
    // Recorded only once the entries have been gone through, so a sheet that failed earlier can be
    // tried again. Entries left out do not prevent this.
    mLoadedSheets.insert(path);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame && !mFrames.contains(name)) mFrames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeAll() {
    // Both must be cleared together: with a path left in mLoadedSheets, loading that sheet again
    // would return true and add no frames.
    mFrames.clear();
    mLoadedSheets.clear();
}

}  // namespace platform
