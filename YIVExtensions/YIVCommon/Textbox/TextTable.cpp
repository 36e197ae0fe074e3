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

void TextTable::report(const char* title, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measuring;
    va_copy(measuring, args);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);
    platform::MessageBox::show(message.c_str(), title);
}

}  // namespace yiv
