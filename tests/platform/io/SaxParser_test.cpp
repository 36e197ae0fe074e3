/*
 * Feeds XML files and buffers to SaxParser and compares the callbacks with an expected list of
 * lines. EventLog turns each callback into text and also keeps the context pointers. Because a
 * parser may split one run of text over several callbacks, the log collects pieces and writes them
 * out only when the next element event arrives or the lines are read.
 */
#include <string>
#include <vector>

#include "AssetTest.h"
#include "platform/io/SaxDelegate.h"
#include "platform/io/SaxParser.h"

namespace {

using platform::SaxParser;

// Writes the events down as lines; pieces of text that arrive one after another are joined,
// and text made only of blanks is left out.
class EventLog : public platform::SaxDelegate {
public:
    void startElement(void* ctx, const char* name, const char** attributes) override {
        contexts.push_back(ctx);
        std::string line = std::string("<") + name;
        // The attributes are a flat list of names and values in turn that ends with a null
        // pointer, hence the step of two.
        for (const char** a = attributes; *a; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
        add(line + ">");
    }
    void endElement(void* ctx, const char* name) override {
        contexts.push_back(ctx);
        add(std::string("</") + name + ">");
    }
    void textHandler(void* ctx, const char* text, int length) override {
        contexts.push_back(ctx);
        // The length is needed because the text handed over is not promised to end in a zero byte.
        mText.append(text, static_cast<std::size_t>(length));
    }

    const std::vector<std::string>& lines() {
        // An empty line adds no event but writes out text still waiting, so nothing after the last
        // element is lost.
        add("");
        return mLines;
    }
    std::vector<void*> contexts;

private:
    // Pending text goes first to keep the order of the document. Text of only blanks, such as the
    // indentation between elements, is dropped, but blanks around real text are kept.
    void add(const std::string& line) {
        if (mText.find_first_not_of(" \n\t") != std::string::npos) mLines.push_back("text " + mText);
        mText.clear();
        if (!line.empty()) mLines.push_back(line);
    }

    std::string mText;
    std::vector<std::string> mLines;
};

class SaxParserTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        ASSERT_TRUE(mParser.init("UTF-8"));
        mParser.setDelegator(&mEvents);
    }

    SaxParser mParser;
    EventLog mEvents;
};

TEST_F(SaxParserTest, DeliversElementsAttributesAndText) {
    EXPECT_TRUE(mParser.parse("sax/config.xml"));
    EXPECT_EQ(mEvents.lines(), (std::vector<std::string>{"<config>", "<ads support=on sdk=AdMob>", "</ads>",
                                                         "<title>", "text Zuk & Dax", "</title>", "</config>"}));
    // The context given to each callback is the parser itself.
    for (void* ctx : mEvents.contexts) EXPECT_EQ(ctx, &mParser);
}

TEST_F(SaxParserTest, DocumentCutOffMidTagFailsAfterDeliveringWhatCameBefore) {
    EXPECT_FALSE(mParser.parse("sax/cut.xml"));
    // Events are delivered while parsing, so a failure does not take back those already sent. A
    // delegate has to cope with elements that are never closed.
    EXPECT_EQ(mEvents.lines(), (std::vector<std::string>{"<config>", "<ads support=on>", "</ads>"}));
    EXPECT_EQ(mLog.lines().size(), 1u);
}

TEST_F(SaxParserTest, MissingOrEmptyFilesFailWithoutEvents) {
    files().setPopupNotify(false);
    for (const char* path : {"sax/none.xml", "sax/empty.xml"}) {
        SCOPED_TRACE(path);
        mLog.clear();
        EXPECT_FALSE(mParser.parse(path));
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
    EXPECT_TRUE(mEvents.lines().empty());
}

TEST_F(SaxParserTest, EncodingIsCheckedAndUsed) {
    EXPECT_FALSE(mParser.init("NO-SUCH-ENCODING"));
    // A refused encoding does not spoil the parser: it can be set up again and used.
    ASSERT_TRUE(mParser.init("ISO-8859-1"));
    const char latin1[] = "<a>caf\xE9</a>";
    // One is taken off for the terminating zero, which is not part of the document. The single
    // byte E9 arrives as the two bytes C3 A9, since text is delivered in UTF-8 whatever the input
    // encoding.
    EXPECT_TRUE(mParser.parseBuffer(latin1, sizeof latin1 - 1));
    EXPECT_EQ(mEvents.lines(), (std::vector<std::string>{"<a>", "text caf\xC3\xA9", "</a>"}));
}

TEST_F(SaxParserTest, ParsesWithoutADelegate) {
    SaxParser bare;
    const std::string xml = "<a><b/></a>";
    EXPECT_TRUE(bare.parseBuffer(xml.data(), xml.size()));
    // One byte less cuts the final ">", so the closing tag is incomplete.
    EXPECT_FALSE(bare.parseBuffer(xml.data(), xml.size() - 1));
    // No line number is left over once parsing has ended, even after a failure.
    EXPECT_EQ(bare.currentLine(), 0u);
}

}  // namespace
