/*
 * Loads tab numbers from a property list into the TabIndex records of a registry's buttons, then
 * sets the first focus through HandSet. The numbers are stored even while HandSet::mEnabled is
 * false; only the focus is skipped then.
 */
#include "YIVExtensions/YIVCommon/HandSet/TabFile.h"

#include <climits>
#include <cstdlib>

#include "YIVExtensions/YIVCommon/HandSet/HandSet.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Log.h"
#include "platform/io/PropertyList.h"
#include "platform/scene/Node.h"

namespace {

// A decimal number after optional blanks, 0 when there is none, held to the 32-bit range
// instead of overflowing.
int decimal(const std::string& field) {
    // Where long has 64 bits, 3000000000 comes through strtol whole and is cut to INT_MAX below;
    // where it has 32, strtol itself stops at the limit.
    long value = std::strtol(field.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

// An empty field does not hold its place: "1,,3" gives 1, 3, 0, 0, 0, so the 3 becomes the up
// number. A direction without a target has to be written as 0.
std::array<int, 5> TabFile::ParseNumbers(const std::string& text) {
    std::array<int, 5> numbers{};
    std::size_t count = 0, start = 0;
    while (count < numbers.size() && start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) numbers[count++] = decimal(text.substr(start, comma - start));
        start = comma + 1;
    }
    return numbers;
}

void TabFile::Read(const std::string& path, platform::Dictionary* registry) {
    platform::PlistValue root = platform::PropertyList::readFile(path);
    if (root.isNone()) return;  // the reader has logged why
    if (!root.isDictionary()) {
        platform::Log::debug("TabFile", "Tab file %s is not a dictionary", path.c_str());
        return;
    }
    const platform::PlistValue* tabs = root.find("ButtonTabs");
    if (!tabs) return;
    for (std::size_t i = 0; i < tabs->size(); ++i) {
        auto* node = registry ? dynamic_cast<platform::Node*>(registry->objectForKey(tabs->keyAt(i))) : nullptr;
        auto* record = node ? dynamic_cast<TabIndex*>(node->getUserObject()) : nullptr;
        // A key that names no node, or a node without a record, is skipped; the remaining keys are
        // still read.
        if (!record) continue;
        std::array<int, 5> n = ParseNumbers(tabs->at(i)["TabIndex"].text());
        record->SetTabIndex(n[0], n[1], n[2], n[3], n[4]);
    }
    HandSet::SetHoverOn(registry, root["DefaultHover"].text().c_str());
}
