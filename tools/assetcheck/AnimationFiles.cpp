/*
 * Validates animation property lists and remembers what they declare, so that other checks can
 * look an animation up by name. check() reports each problem it finds and goes on where it can,
 * stopping early only when the file can't be read as an animation; named() finds only what earlier
 * calls to check() have stored.
 */
#include "AnimationFiles.h"

#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"

namespace assetcheck {

using platform::PlistValue;

bool AnimationFiles::check(const std::string& file, const std::string& user) {
    auto done = mChecked.find(file);
    // A file used by several layouts is reported once, and a missing one is blamed on the first
    // user only.
    if (done != mChecked.end()) return done->second;
    // The new entry starts as false, and the reference stays valid because map nodes don't move.
    bool& ok = mChecked[file];
    const std::string label = mSet + "/" + file;
    if (!platform::FileUtils::shared().isFileExist(file)) {
        mProblems.add(mSet + "/" + user, "animation file \"" + file + "\" is missing");
        return ok = false;
    }
    PlistValue root = platform::PropertyList::readFile(file);
    if (!root.isDictionary()) {
        mProblems.add(label, "not a property list dictionary");
        return ok = false;
    }
    const PlistValue* sheetList = root.find("PlistFiles");
    if (!sheetList || !sheetList->isDictionary()) {
        mProblems.add(label, "no \"PlistFiles\" dictionary, so no animation");
        return ok = false;
    }
    Animation animation{file, {}, {}};
    for (std::size_t i = 0; i < sheetList->size(); ++i) animation.sheets.push_back(sheetList->at(i).text());
    const std::string name = root["AnimationName"].text();
    if (name.empty()) mProblems.add(label, "no \"AnimationName\"");
    if (root["loops"].intValue() < 1) mProblems.add(label, "\"loops\" must be at least 1");
    const PlistValue& frames = root["frames"];
    if (frames.size() == 0) mProblems.add(label, "no frames");
    // Keys are looked up by number, not by position: three entries keyed 1, 2 and 4 give "frame 3
    // of 3 is missing", and 4 is not examined.
    for (std::size_t i = 1; i <= frames.size(); ++i) {
        const PlistValue* frame = frames.find(std::to_string(i));
        if (!frame) {
            mProblems.add(label, "frame " + std::to_string(i) + " of " + std::to_string(frames.size()) + " is missing");
            continue;
        }
        const std::string spriteFrame = (*frame)["spriteframe"].text();
        if (!mSheets.holds(animation.sheets, spriteFrame, file))
            mProblems.add(label, "frame \"" + spriteFrame + "\" is in none of its sheets");
        if ((*frame)["delayUnits"].floatValue() <= 0)
            mProblems.add(label, "frame " + std::to_string(i) + " has no positive \"delayUnits\"");
        animation.frames.push_back(spriteFrame);
    }
    // If two files declare the same name, the first one checked keeps it.
    if (!name.empty() && !mByName.count(name)) mByName[name] = animation;
    // Faulty frames or loops are reported but still yield an animation; only the missing name
    // prevents it here.
    return ok = !name.empty();
}

// The pointer stays valid as long as this object lives, since entries are neither replaced nor
// removed.
const AnimationFiles::Animation* AnimationFiles::named(const std::string& name) const {
    auto found = mByName.find(name);
    return found == mByName.end() ? nullptr : &found->second;
}

}  // namespace assetcheck
