/*
 * Checks one layout file entry by entry and collects the names, buttons and text ids it defines.
 * Sheets must be gathered before any entry is examined, because each frame lookup searches that
 * list. Animation entries are handed on to the animation checker, which reports faults in those
 * files itself.
 */
#include "LayoutFile.h"

#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"

namespace assetcheck {

using platform::PlistValue;

void LayoutFile::checkFrame(const std::string& frame, const std::string& what) {
    if (!mSheets.holds(mSheetList, frame, mFile)) problem(what + " frame \"" + frame + "\" is in none of its sheets");
}

void LayoutFile::check(const std::vector<std::string>& preloaded) {
    if (!platform::FileUtils::shared().isFileExist(mFile)) return;  // reported with the fixed names
    PlistValue root = platform::PropertyList::readFile(mFile);
    if (!root.isDictionary()) return problem("not a property list dictionary");
    // Sheets loaded before the layout count too, so a frame may come from either group.
    mSheetList = preloaded;
    const PlistValue& sheets = root["PlistFiles"];
    for (std::size_t i = 0; i < sheets.size(); ++i) mSheetList.push_back(sheets.at(i).text());

    const PlistValue& nodes = root["CCNodes"];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string& key = nodes.keyAt(i);
        // Converting to a number and back catches keys such as "01" or "x", which differ from
        // their numeric form. With three entries keyed 1, 2 and 5, the 5 is reported here and the
        // absent 3 is skipped below.
        if (key != std::to_string(std::atoi(key.c_str())) || std::atoi(key.c_str()) < 1 ||
            std::atoi(key.c_str()) > static_cast<int>(nodes.size()))
            problem("entry \"" + key + "\" is outside 1 to " + std::to_string(nodes.size()) + " and never read");
    }
    for (std::size_t i = 1; i <= nodes.size(); ++i) {
        const std::string number = std::to_string(i);
        const PlistValue* node = nodes.find(number);
        if (!node) continue;  // its key was reported above
        const std::string type = (*node)["type"].text(), name = (*node)["name"].text();
        const std::string entry = "entry " + number + " (" + type + ")";
        if (type == "CCControlButton") {
            const std::string selector = (*node)["selector"].text();
            if (selector.empty()) problem(entry + " has no \"selector\"");
            // The last two characters are swapped for each state: "btnno_n" gives "btnno_h" and
            // "btnno_d". A name shorter than two characters leaves an empty base.
            std::string base = name.size() < 2 ? "" : name.substr(0, name.size() - 2);
            checkFrame(name, entry + " normal");
            checkFrame(base + "_h", entry + " highlighted");
            checkFrame(base + "_d", entry + " selected");
            const std::string icon = (*node)["btnSpriteName"].text();
            // The icon is optional, so only a name that is given gets checked.
            if (!icon.empty()) checkFrame(frameOfSpriteName(icon), entry + " icon");
            // A button is registered under its selector, whereas the other types are registered
            // under their name.
            mButtons.insert(selector);
            mNames.insert(selector);
        } else if (type == "CCSprite" || type == "CCScrollView") {
            checkFrame(frameOfSpriteName(name), entry);
            // A scroll view has its frame checked like a sprite but adds nothing to the known
            // names.
            if (type == "CCSprite") mNames.insert(name);
        } else if (type == "CCText") {
            mTextIds.insert(name);
            mNames.insert(name);
        } else if (type == "CCAnimation") {
            // The result isn't needed, since a file that yields no animation has already been
            // reported.
            mAnimations.check(name, mFile);
            mNames.insert(name);
        } else if (type == "CCNode") {
            mNames.insert(name);
        } else {
            problem(entry + " has an unknown type and creates nothing");
            // An unknown type creates nothing, so a missing name isn't reported on top.
            continue;
        }
        if (name.empty()) problem(entry + " has no \"name\"");
    }
}

}  // namespace assetcheck
