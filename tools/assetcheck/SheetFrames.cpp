/*
 * Loads each sprite sheet once through the shared sprite-frame cache and remembers the names of
 * the frames that really load. Later questions are answered from that record, not from the cache,
 * which is emptied before each new sheet. holds loads sheets on demand, so asking for a frame can
 * itself report a problem.
 */
#include "SheetFrames.h"

#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"
#include "platform/render/SpriteFrameCache.h"

namespace assetcheck {

using platform::PlistValue;

const std::set<std::string>& SheetFrames::frames(const std::string& sheet, const std::string& user) {
    auto found = mSheets.find(sheet);
    if (found != mSheets.end()) return found->second;
    // The entry is made before loading, so a failed sheet stays known as empty and is not reported
    // again. Map references stay valid when other sheets are added.
    std::set<std::string>& names = mSheets[sheet];
    platform::SpriteFrameCache& cache = platform::SpriteFrameCache::shared();
    // Without this, a frame of the same name from an earlier sheet could hide one that does not
    // load here.
    cache.removeAll();
    if (!platform::FileUtils::shared().isFileExist(sheet)) {
        if (user == sheet) mProblems.add(mSet + "/" + sheet, "missing");
        else mProblems.add(mSet + "/" + user, "sprite sheet \"" + sheet + "\" is missing");
        return names;
    }
    if (!cache.addSpriteFramesWithFile(sheet)) {
        mProblems.add(mSet + "/" + sheet, "sprite sheet does not load (picture or frames dictionary)");
        return names;
    }
    PlistValue root = platform::PropertyList::readFile(sheet);
    const PlistValue& list = root["frames"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& name = list.keyAt(i);
        if (cache.getSpriteFrame(name)) names.insert(name);
        else mProblems.add(mSet + "/" + sheet, "frame \"" + name + "\" does not load");
    }
    return names;
}

bool SheetFrames::holds(const std::vector<std::string>& sheets, const std::string& frame, const std::string& user) {
    // Stops at the first sheet with the frame; sheets after it are not loaded by this call.
    for (const std::string& sheet : sheets)
        if (frames(sheet, user).count(frame)) return true;
    return false;
}

// Includes sheets that were asked for but failed, with no frames.
std::vector<std::string> SheetFrames::loaded() const {
    std::vector<std::string> out;
    for (const auto& [sheet, names] : mSheets) out.push_back(sheet);
    return out;
}

std::string frameOfSpriteName(const std::string& spriteName) {
    // Both suffixes have six characters: "hero_fliph" gives "hero".
    for (const char* suffix : {"_fliph", "_flipv"})
        if (spriteName.find(suffix) != std::string::npos) return spriteName.substr(0, spriteName.size() - 6);
    return spriteName;
}

}  // namespace assetcheck
