// The SAX parser's reading on expat, in every build but the page's, whose browser parses
// XML itself (backends/web/BrowserSaxParser.cpp).
#include "platform/io/SaxParser.h"

#include <expat.h>

#include <climits>

#include "platform/base/Log.h"
#include "platform/io/SaxDelegate.h"

namespace platform {
namespace {

constexpr const char* kLogTag = "SaxParser";
// The parser takes lengths as int; larger documents go in several pieces.
constexpr std::size_t kMaxPiece = INT_MAX / 2;

class ExpatParser {
public:
    // Creation can fail and leave a null parser, so both users check get() before they call
    // feed().
    explicit ExpatParser(const char* encoding) : mParser(XML_ParserCreate(encoding)) {}
    ~ExpatParser() {
        if (mParser) XML_ParserFree(mParser);
    }
    // A copy would free the same expat parser twice.
    ExpatParser(const ExpatParser&) = delete;
    ExpatParser& operator=(const ExpatParser&) = delete;

    XML_Parser get() const { return mParser; }

    // Takes the whole document in one call. Only the last piece is marked final, which is when
    // expat reports a document that is empty or cut short. With a 32-bit int, 2,500,000,000 bytes
    // go as two pieces of 1,073,741,823 and a last one of 352,516,354.
    bool feed(const char* data, std::size_t length) {
        while (length > kMaxPiece) {
            if (XML_Parse(mParser, data, static_cast<int>(kMaxPiece), XML_FALSE) != XML_STATUS_OK) return false;
            data += kMaxPiece;
            length -= kMaxPiece;
        }
        return XML_Parse(mParser, data, static_cast<int>(length), XML_TRUE) == XML_STATUS_OK;
    }

private:
    XML_Parser mParser;
};

// What expat's C callbacks get as user data. The delegate is copied in when a parse starts, so
// setDelegator() called from a handler counts from the next parse; without a delegate the document
// is still read and checked.
struct Session {
    SaxParser* parser;
    SaxDelegate* delegate;
};

void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* session = static_cast<Session*>(data);
    if (session->delegate) session->delegate->startElement(session->parser, name, attributes);
}

void onEnd(void* data, const XML_Char* name) {
    auto* session = static_cast<Session*>(data);
    if (session->delegate) session->delegate->endElement(session->parser, name);
}

void onText(void* data, const XML_Char* text, int length) {
    auto* session = static_cast<Session*>(data);
    if (session->delegate) session->delegate->textHandler(session->parser, text, length);
}

}  // namespace

bool SaxParser::init(const char* encoding) {
    if (encoding) {
        // The parser only finds out that it cannot take an encoding when it reads.
        ExpatParser probe(encoding);
        // Only an unknown encoding counts as a refusal: these four bytes need not be well-formed
        // in a two-byte encoding such as UTF-16, and that error must not reject it.
        if (!probe.get() || (!probe.feed("<a/>", 4) && XML_GetErrorCode(probe.get()) == XML_ERROR_UNKNOWN_ENCODING)) {
            Log::debug(kLogTag, "Unsupported encoding %s", encoding);
            return false;
        }
    }
    mHasEncoding = encoding != nullptr;
    mEncoding = encoding ? encoding : "";
    return true;
}

unsigned long SaxParser::currentLine() const {
    return mActiveParser ? XML_GetCurrentLineNumber(static_cast<XML_Parser>(mActiveParser)) : 0;
}

bool SaxParser::parseDocument(const char* data, std::size_t length, const std::string& label) {
    ExpatParser expat(mHasEncoding ? mEncoding.c_str() : nullptr);
    if (!expat.get()) {
        Log::debug(kLogTag, "Cannot create an XML parser for %s", label.c_str());
        return false;
    }
    Session session{this, mDelegate};
    XML_SetUserData(expat.get(), &session);
    XML_SetElementHandler(expat.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(expat.get(), onText);

    // A handler may parse another document with this same object; putting the outer parser back
    // lets currentLine() go on with the outer document, and gives 0 again after the outermost
    // parse.
    void* outer = mActiveParser;
    mActiveParser = expat.get();
    bool parsed = expat.feed(data, length);
    mActiveParser = outer;
    if (!parsed) {
        Log::debug(kLogTag, "Malformed XML %s (line %lu): %s", label.c_str(),
                   static_cast<unsigned long>(XML_GetCurrentLineNumber(expat.get())),
                   XML_ErrorString(XML_GetErrorCode(expat.get())));
    }
    return parsed;
}

}  // namespace platform
