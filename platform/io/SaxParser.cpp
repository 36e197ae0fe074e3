// What every build's SAX parser shares: documents read from the asset tree or memory. The
// parsing itself is expat's (SaxParserExpat.cpp) or, in a page, the browser's.
#include "platform/io/SaxParser.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SaxParser";

}  // namespace

bool SaxParser::parse(const char* path) {
    std::vector<unsigned char> data;
    if (!path || !FileUtils::shared().getFileData(path, data)) {
        Log::debug(kLogTag, "Cannot read XML file %s", path ? path : "(null)");
        return false;
    }
    return parseDocument(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool SaxParser::parseBuffer(const char* data, std::size_t length) {
    // Null data is parsed as an empty document, which expat rejects, so the result is false.
    return parseDocument(data ? data : "", data ? length : 0, "in memory");
}

}  // namespace platform
