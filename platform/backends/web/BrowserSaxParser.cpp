// The SAX parser of the WebAssembly build: the browser's own XML parser reads the
// document (WebBackends.js walks what it made and hands back its events in one buffer),
// and the events are delivered here in document order, as expat delivers them natively.
//
// Two differences a page cannot avoid: the browser tells no line numbers, so currentLine()
// stays 0, and a document that is not well-formed delivers no events before it fails.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/io/SaxDelegate.h"
#include "platform/io/SaxParser.h"

extern "C" {
// True when the browser decodes text in `encoding`.
bool zukdax_xml_knows_encoding(const char* encoding);
// The document's events, or nullptr (with its reason logged) when it is not well-formed.
// Each token ends with a NUL: "<" name count name value ... for a start, ">" name for an
// end, "#" text for text; the buffer is malloc'd and its length goes to `length`.
char* zukdax_xml_events(const char* data, std::size_t size, const char* encoding, const char* label,
                        std::size_t* length);
}

namespace platform {
namespace {

constexpr const char* kLogTag = "SaxParser";

struct FreeBuffer {
    void operator()(char* p) const { std::free(p); }
};

// Reads the NUL-ended tokens of the event buffer one after another.
class Tokens {
public:
    Tokens(const char* data, std::size_t length) : mAt(data), mEnd(data + length) {}
    bool more() const { return mAt < mEnd; }
    const char* next() {
        const char* token = mAt;
        mAt += std::strlen(mAt) + 1;
        return token;
    }

private:
    const char* mAt;
    const char* mEnd;
};

void deliver(SaxParser* parser, SaxDelegate* delegate, const char* events, std::size_t length) {
    Tokens tokens(events, length);
    std::vector<const char*> attributes;
    while (tokens.more()) {
        const char kind = *tokens.next();
        const char* name = tokens.next();
        if (kind == '<') {
            const int count = std::atoi(tokens.next());
            attributes.clear();
            for (int i = 0; i < 2 * count; ++i) attributes.push_back(tokens.next());
            attributes.push_back(nullptr);
            if (delegate) delegate->startElement(parser, name, attributes.data());
        } else if (kind == '>') {
            if (delegate) delegate->endElement(parser, name);
        } else if (delegate) {
            delegate->textHandler(parser, name, static_cast<int>(std::strlen(name)));
        }
    }
}

}  // namespace

bool SaxParser::init(const char* encoding) {
    if (encoding && !zukdax_xml_knows_encoding(encoding)) {
        Log::debug(kLogTag, "Unsupported encoding %s", encoding);
        return false;
    }
    mHasEncoding = encoding != nullptr;
    mEncoding = encoding ? encoding : "";
    return true;
}

unsigned long SaxParser::currentLine() const { return 0; }

bool SaxParser::parseDocument(const char* data, std::size_t length, const std::string& label) {
    std::size_t size = 0;
    std::unique_ptr<char, FreeBuffer> events(
        zukdax_xml_events(data, length, mHasEncoding ? mEncoding.c_str() : "", label.c_str(), &size));
    if (!events) return false;
    void* outer = mActiveParser;
    mActiveParser = this;
    deliver(this, mDelegate, events.get(), size);
    mActiveParser = outer;
    return true;
}

}  // namespace platform
