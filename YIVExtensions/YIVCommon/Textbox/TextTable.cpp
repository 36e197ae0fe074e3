/*
 * Reads a table file into a property-list dictionary and walks it for the caches. A failed read
 * goes to the log or is left to the reader's own logging, while a bad entry goes through report to
 * a message box. Neither stops the caller, which just ends up with fewer entries.
 */
#include "YIVExtensions/YIVCommon/Textbox/TextTable.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PropertyList.h"

namespace yiv {
namespace {

constexpr const char* kLogTag = "YIVTextbox";

}  // namespace

platform::PlistValue TextTable::read(const char* path) {
    // Checked first so that a missing table is one log line and not the platform's
    // missing-file pop-up: the game goes on without those texts.
    platform::FileUtils& files = platform::FileUtils::shared();
    if (!files.isFileExist(path)) {
        platform::Log::debug(kLogTag, "Text table %s not found", files.fullPathForFilename(path).c_str());
        return {};
    }
    platform::PlistValue root = platform::PropertyList::readFile(path);
    if (root.isNone()) return {};  // the property-list reader has logged why
    if (!root.isDictionary()) {
        platform::Log::debug(kLogTag, "Text table %s is not a dictionary", path);
        return {};
    }
    return root;
}

void TextTable::forEachEntry(const char* path, const char* title, const Visitor& visit) {
    const platform::PlistValue root = read(path);
    // Keeps what follows the last slash: in "Localization/EN/string.xml" that slash is at index
    // 15, so the name starts at 16 and is "string.xml". With no slash, npos + 1 wraps to 0 and the
    // whole path is kept.
    const std::string file = std::string(path).substr(std::string(path).rfind('/') + 1);
    for (std::size_t i = 0; i < root.size(); ++i) {
        const std::string& id = root.keyAt(i);
        if (id.empty()) {
            report(title, "Invalid id in %s", file.c_str());
            continue;
        }
        visit(id, root.at(i));
    }
}

std::int32_t TextTable::kindOf(const platform::PlistValue& entry, const std::string& id, const char* title,
                               std::initializer_list<Kind> kinds) {
    const platform::PlistValue* type = entry.find("type");
    if (!type) {
        report(title, "type for %s not found", id.c_str());
        return 0;
    }
    // The first match wins. Codes passed in must not be 0, because callers take 0 as the sign to
    // drop the entry.
    for (const Kind& kind : kinds)
        if (type->text() == kind.first) return kind.second;
    report(title, "unknown type %s for %s", type->text().c_str(), id.c_str());
    return 0;
}

void TextTable::report(const char* title, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_list measuring;
    va_copy(measuring, args);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The size passed counts the terminating null. "type for a1 not found" measures 21, so the
    // string holds 21 characters and 22 are allowed, the last landing on the string's own
    // terminator. If measuring fails, the length is negative and the box shows an empty message.
    if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);
    platform::MessageBox::show(message.c_str(), title);
}

}  // namespace yiv
