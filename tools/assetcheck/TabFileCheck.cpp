/*
 * Checks a tab file in two stages. It first reads each entry into two indexes, by name and by
 * number, comparing the names with the layout's buttons on the way. It then follows the neighbour
 * numbers through those indexes to find dead ends and rings, which needs both to be complete.
 */
#include "TabFileCheck.h"

#include <array>
#include <map>

#include "HandSet/TabFile.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"

namespace assetcheck {

namespace {

// Indexed like the parsed numbers: slot 0 is the button's own number, so it has no direction.
const char* const kDirections[] = {"", "up", "down", "left", "right"};

}  // namespace

void TabFileCheck::check(const std::string& set, const std::string& file, const std::set<std::string>& buttons,
                    Problems& problems) {
    const std::string label = set + "/" + file;
    if (!platform::FileUtils::shared().isFileExist(file)) return;  // reported with the fixed names
    platform::PlistValue root = platform::PropertyList::readFile(file);
    const platform::PlistValue& tabs = root["ButtonTabs"];
    if (!tabs.isDictionary()) return problems.add(label, "no \"ButtonTabs\" dictionary");

    std::map<std::string, std::array<int, 5>> byName;
    std::map<int, std::string> byNumber;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string& name = tabs.keyAt(i);
        std::array<int, 5> numbers = ::TabFile::ParseNumbers(tabs.at(i)["TabIndex"].text());
        if (!buttons.count(name)) problems.add(label, "\"" + name + "\" is not a button of its layout");
        // Number 0 means "no neighbour" in the checks below, so a button that has it cannot be a
        // target. When two share a number, the first keeps it in byNumber and the walks go there.
        if (numbers[0] == 0) problems.add(label, "\"" + name + "\" has the number 0 and can never be reached");
        else if (byNumber.count(numbers[0]))
            problems.add(label, "\"" + name + "\" and \"" + byNumber[numbers[0]] + "\" share the number " +
                                    std::to_string(numbers[0]));
        else byNumber[numbers[0]] = name;
        byName[name] = numbers;
    }
    for (const std::string& button : buttons)
        if (!byName.count(button)) problems.add(label, "button \"" + button + "\" has no tab number");

    // Needs the full byNumber, since an entry may point to one further down the file.
    for (const auto& [name, numbers] : byName)
        for (int d = 1; d < 5; ++d)
            if (numbers[d] != 0 && !byNumber.count(numbers[d]))
                problems.add(label, "\"" + name + "\" goes " + kDirections[d] + " to " + std::to_string(numbers[d]) +
                                        ", which no button has");
    for (int d = 1; d < 5; ++d) {
        bool ring = false;  // one line for each direction that has one
        for (auto it = byName.begin(); it != byName.end() && !ring; ++it) {
            const auto& [start, numbers] = *it;
            std::set<std::string> seen{start};
            // The walk ends at 0, at a number no button has, or at a name already seen, so it
            // always finishes. If A (1) goes down to 2 and B (2) goes down to 1, the walk from A
            // reaches B, then A again: a ring.
            for (int next = numbers[d]; next != 0 && byNumber.count(next);) {
                const std::string& name = byNumber[next];
                if (!seen.insert(name).second) {
                    problems.add(label, std::string("going ") + kDirections[d] + " from \"" + start +
                                            "\" comes back to \"" + name + "\": a ring");
                    ring = true;
                    break;
                }
                next = byName[name][d];
            }
        }
    }
    // Looked up among the tab file's own entries, not the layout's buttons.
    const std::string hover = root["DefaultHover"].text();
    if (!byName.count(hover)) problems.add(label, "\"DefaultHover\" \"" + hover + "\" is not one of its buttons");
}

}  // namespace assetcheck
