#pragma once

#include <cstddef>
#include <string>

namespace platform {

class SaxDelegate;

// Streams an XML document to a delegate. A document that is missing, empty or not
// well-formed makes the parse fail (with one log line); the events delivered before the
// error stay delivered.
class SaxParser {
public:
    // The encoding documents are read in; nullptr reads each in the encoding it declares
    // (UTF-8 by default). False, and the encoding unchanged, for one the parser cannot take.
    bool init(const char* encoding);
    void setDelegator(SaxDelegate* delegate) { mDelegate = delegate; }

    // Parses an asset read through FileUtils.
    bool parse(const char* path);
    bool parseBuffer(const char* data, std::size_t length);

    // Line of the event being delivered, counted from 1; 0 outside a parse.
    unsigned long currentLine() const;

private:
    bool parseDocument(const char* data, std::size_t length, const std::string& label);

    std::string mEncoding;
    bool mHasEncoding = false;
    SaxDelegate* mDelegate = nullptr;
    void* mActiveParser = nullptr;
};

}  // namespace platform
