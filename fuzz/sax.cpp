// The SAX layer: any document streamed to a delegate that reads every event it is given,
// in the declared encoding and in one forced on it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzPlatform.h"
#include "platform/io/SaxDelegate.h"
#include "platform/io/SaxParser.h"

namespace {

// Touches every byte an event hands over, so that the sanitizers see a bad pointer or length.
class ReadingDelegate : public platform::SaxDelegate {
public:
    explicit ReadingDelegate(platform::SaxParser& parser) : mParser(parser) {}

    void startElement(void*, const char* name, const char** attributes) override {
        mSum += std::strlen(name) + mParser.currentLine();
        for (const char** a = attributes; a && *a; ++a) mSum += std::strlen(*a);
    }
    void endElement(void*, const char* name) override { mSum += std::strlen(name); }
    void textHandler(void*, const char* text, int length) override {
        for (int i = 0; i < length; ++i) mSum += static_cast<unsigned char>(text[i]);
    }

private:
    platform::SaxParser& mParser;
    std::size_t mSum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    FuzzPlatform::write("input.xml", FuzzPlatform::text(data, size));
    for (const char* encoding : {static_cast<const char*>(nullptr), "ISO-8859-1"}) {
        platform::SaxParser parser;
        ReadingDelegate delegate(parser);
        if (!parser.init(encoding)) return 0;
        parser.setDelegator(&delegate);
        parser.parseBuffer(reinterpret_cast<const char*>(data), size);
        parser.parse("input.xml");
    }
    return 0;
}
