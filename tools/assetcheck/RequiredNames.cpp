/*
 * Reads the required-names list line by line into the public containers. Each line is cut at "#"
 * and split into words; a word starting with "[" switches the section, and the section decides how
 * the following lines are parsed and where they go. The first bad line ends the reading with its
 * path and line number in the error, leaving the entries read before it in place. Nothing is
 * cleared first, so reading a second list adds to the first.
 */
#include "RequiredNames.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assetcheck {

namespace {

// Splits at any run of white space, so no word is ever empty and a blank line gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Splits "a b : c d" at the colon; false when there is none or a side is empty.
bool splitAtColon(const std::string& line, std::vector<std::string>& left, std::vector<std::string>& right) {
    // The colon needs a space on both sides: "a.xml b.xml : play quit" gives two words left and
    // two right, while "a.xml: play" is refused.
    std::size_t colon = line.find(" : ");
    if (colon == std::string::npos) return false;
    left = words(line.substr(0, colon));
    right = words(line.substr(colon + 3));
    return !left.empty() && !right.empty();
}

}  // namespace

bool RequiredNames::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string section, line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a "#", find gives npos and substr keeps the whole line. A name can therefore not
        // contain "#".
        line = line.substr(0, line.find('#'));
        std::vector<std::string> items = words(line);
        if (items.empty()) continue;
        // Fills in the error and returns false, so a caller can write "return bad(...)".
        auto bad = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        // The section name is not tested here; an unknown one fails at its first entry, in the
        // last branch below.
        if (items[0].front() == '[') {
            section = items[0];
            continue;
        }
        std::vector<std::string> left, right;
        if (section == "[languages]") {
            languages.insert(languages.end(), items.begin(), items.end());
        } else if (section == "[files]" || section == "[localized]" || section == "[sheets]") {
            if (items.size() != 1) return bad("one file a line");
            (section == "[files]" ? files : section == "[localized]" ? localized : sheets).push_back(items[0]);
        } else if (section == "[frames]" || section == "[animations]") {
            if (items.size() != 2) return bad("a name and a sheet (or *)");
            (section == "[frames]" ? frames : animations).push_back({items[0], items[1]});
        } else if (section == "[layouts]") {
            if (!splitAtColon(line, left, right)) return bad("layouts : names");
            layoutGroups.push_back({left, right});
        } else if (section == "[preloaded]" || section == "[tabs]") {
            if (!splitAtColon(line, left, right) || left.size() != 1) return bad("file : files");
            // A file listed twice keeps its last line here, while layout groups pile up.
            if (section == "[preloaded]") preloaded[left[0]] = right;
            else if (right.size() == 1) tabs[left[0]] = right[0];
            else return bad("a tab file names one layout");
        } else {
            return bad("entry outside a known section");
        }
    }
    return true;
}

std::vector<std::string> RequiredNames::layouts() const {
    std::vector<std::string> out;
    // A layout may stand in several groups; the search drops repeats and keeps the first position.
    for (const LayoutGroup& group : layoutGroups)
        for (const std::string& layout : group.layouts)
            if (std::find(out.begin(), out.end(), layout) == out.end()) out.push_back(layout);
    return out;
}

}  // namespace assetcheck
