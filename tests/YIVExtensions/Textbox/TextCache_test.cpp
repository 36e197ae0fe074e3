/*
 * Checks how string ids resolve to data and formatting entries, and what happens when tables are
 * malformed or unreadable. Loading the text cache also loads the data and formatting caches, whose
 * entries the string entries point to. All three are shared objects that keep their contents until
 * reset, so cases that need another tree or language reset first, then select it, then load.
 * Problems inside a table go to message boxes, whereas a table that cannot be used goes to the
 * log.
 */
#include "YIVExtensions/YIVCommon/Textbox/TextCache.h"

#include <string>
#include <vector>

#include "YIVExtensions/YIVCommon/Textbox/DataCache.h"
#include "YIVExtensions/YIVCommon/Textbox/FormattingCache.h"
#include "tests/YIVExtensions/Textbox/TextboxTest.h"

namespace textbox {
namespace {

using platform::RecordingMessageBox;
using yiv::Data;
using yiv::DataCache;
using yiv::FormattingCache;
using yiv::TextCache;
using yiv::TextFormatting;

class TextCacheTest : public TextboxTest {
protected:
    static TextCache& texts() { return *TextCache::sharedTextCache(); }
    static DataCache& data() { return *DataCache::sharedDataCache(); }
    static FormattingCache& formats() { return *FormattingCache::sharedFormattingCache(); }
};

TEST_F(TextCacheTest, TextIdsResolveThroughTheThreeTablesOfTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* id;
        std::string shown;
        std::int32_t formattingKind;
        std::string font;
        float size;
        std::string dimension;
    };
    // The same ids appear in both languages with different text, size and alignment, so a table
    // left over from the previous row would fail the next one.
    for (const Case& c : {
             Case{"EN", "title", "Hello", TextFormatting::kTtf, "Arial", 20, "CenterMiddle"},
             Case{"EN", "score", "AB", TextFormatting::kBmp, "tiny.fnt", 1, "LeftTop"},
             Case{"EN", "frame", "unused.png", TextFormatting::kBmp, "sheet.plist;green", 1, ""},
             Case{"FR", "title", "Bonjour", TextFormatting::kTtf, "Arial", 24, "RightBottom"},
             Case{"FR", "score", "BA", TextFormatting::kBmp, "tiny.fnt", 2, "RightTop"},
         }) {
        SCOPED_TRACE(std::string(c.language) + " " + c.id);
        texts().reset();
        useTree("tables", c.language);
        texts().CacheTextFromFile();

        const yiv::Text* text = texts().searchTextForID(c.id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getId(), c.id);
        ASSERT_NE(text->getData(), nullptr);
        EXPECT_EQ(text->getData()->getResource(), c.shown);
        ASSERT_NE(text->getFormatting(), nullptr);
        EXPECT_EQ(text->getFormatting()->getType(), c.formattingKind);
        EXPECT_EQ(text->getFormatting()->getFont(), c.font);
        EXPECT_EQ(text->getFormatting()->getSize(), c.size);
        EXPECT_EQ(text->getDimension(), c.dimension);
    }
    // This relies on a French row being last in the list, because the caches still hold that row's
    // tables.
    EXPECT_EQ(texts().searchTextForID("frame"), nullptr) << "the French table has no such id";
    EXPECT_TRUE(mMessages.shown().empty());
}

TEST_F(TextCacheTest, EachTableIsReadOnceForTheWholeRun) {
    texts().CacheTextFromFile();
    EXPECT_TRUE(data().isLoaded());
    EXPECT_TRUE(formats().isLoaded());

    // The language changes but nothing is reset, so the three load calls below must leave the
    // English entries in place. "frame" is a good witness, since it exists only in English.
    useTree("tables", "FR");
    texts().CacheTextFromFile();
    data().CacheDataFromFile();
    formats().CacheTextFormattingFromFile();
    EXPECT_EQ(texts().searchTextForID("title")->getData()->getResource(), "Hello");
    EXPECT_EQ(formats().searchTextFormattingForID("menu")->getSize(), 20);
    EXPECT_NE(texts().searchTextForID("frame"), nullptr);
}

TEST_F(TextCacheTest, NewEntriesStartWithTheirInitialValuesAndAreMadeOnce) {
    // Creating is get-or-create: the first call adds an entry with initial values, and later calls
    // return the same pointer. Searching never adds one, so "other" stays null.
    Data* made = data().createDataForID("new");
    EXPECT_EQ(made->getType(), 0);
    EXPECT_EQ(made->getResource(), "");
    EXPECT_EQ(data().createDataForID("new"), made);
    EXPECT_EQ(data().searchDataForID("new"), made);
    EXPECT_EQ(data().searchDataForID("other"), nullptr);

    TextFormatting* formatting = formats().createTextFormattingForID("new");
    EXPECT_EQ(formatting->getType(), 0);
    EXPECT_EQ(formatting->getFont(), "default text");
    EXPECT_EQ(formatting->getSize(), 1.0f);

    yiv::Text* text = texts().createTextForID("new");
    EXPECT_EQ(text->getData(), nullptr);
    EXPECT_EQ(text->getFormatting(), nullptr);
    EXPECT_EQ(texts().createTextForID("new"), text);
}

TEST_F(TextCacheTest, MalformedEntriesAreReportedOneMessageBoxEachAndLeftOut) {
    useTree("malformed");
    texts().CacheTextFromFile();

    const std::string dataTitle = "YIVExtensions/YIVCommon/Textbox/DataCache";
    const std::string formattingTitle = "YIVExtensions/YIVCommon/Textbox/FormattingCache";
    const std::string textTitle = "YIVExtensions/YIVCommon/Textbox/TextCache";
    // The order is part of the check: data first, then formatting, then strings, which need the
    // other two to resolve their ids. One fault can carry over: "nosize" is dropped from the
    // formatting table, so "lostformat", which refers to it, is reported later. The doubled spaces
    // belong to the exact text, and "%s%n" must come through unexpanded.
    const std::vector<RecordingMessageBox::Shown> expected = {
        {"Invalid id in data.xml", dataTitle},
        {"type for %s%n not found", dataTitle},
        {"unknown type image for image", dataTitle},
        {"text for silent not found", dataTitle},
        {"Invalid id in formating.xml", formattingTitle},
        {"type for notype not found", formattingTitle},
        {"unknown type otf for otf", formattingTitle},
        {"font for nofont not found", formattingTitle},
        {"size for nosize not found", formattingTitle},
        {"Invalid id in string.xml", textTitle},
        {"formating-id nosize for  lostformat not found", textTitle},
        {"formating-id for  noformat not found", textTitle},
    };
    EXPECT_EQ(mMessages.shown(), expected);

    for (const char* left : {"", "%s%n", "image", "silent"}) EXPECT_EQ(data().searchDataForID(left), nullptr) << left;
    for (const char* left : {"", "notype", "otf", "nofont", "nosize"})
        EXPECT_EQ(formats().searchTextFormattingForID(left), nullptr) << left;
    // "nodata" and "lostdata" are absent from the cache too, though no message in the list above
    // names them.
    for (const char* left : {"", "nodata", "lostdata", "noformat"})
        EXPECT_EQ(texts().searchTextForID(left), nullptr) << left;

    const TextFormatting* image = formats().searchTextFormattingForID("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getType(), TextFormatting::kImage);
    EXPECT_EQ(image->getSize(), 1.0f);

    // A formatting id that resolves to nothing keeps the entry with null formatting and its data
    // intact, unlike "noformat", which is left out entirely.
    const yiv::Text* kept = texts().searchTextForID("lostformat");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getFormatting(), nullptr);
    EXPECT_EQ(kept->getData()->getResource(), "fine");
    EXPECT_EQ(texts().searchTextForID("fine")->getDimension(), "Middle");
}

TEST_F(TextCacheTest, UnreadableTablesAreOneLogLineEachAndLeaveTheirCachesEmpty) {
    struct Case {
        const char* tree;
        const char* language;
        std::vector<std::string> logged;  // the start of each line, in order
    };
    // "DE" has none of the three tables. "broken" fails differently at each step: the first does
    // not parse, the second parses but is not a dictionary, and the third is missing. A failure in
    // one table does not stop the next from being tried.
    for (const Case& c : {
             Case{"tables", "DE",
                  {"Text table Localization/Text/DE/data.xml not found",
                   "Text table Localization/DE/formating.xml not found",
                   "Text table Localization/DE/string.xml not found"}},
             Case{"broken", "EN",
                  {"Malformed XML", "Text table Localization/EN/formating.xml is not a dictionary",
                   "Text table Localization/EN/string.xml not found"}},
         }) {
        SCOPED_TRACE(c.tree);
        texts().reset();
        mLog.clear();
        useTree(c.tree, c.language);
        texts().CacheTextFromFile();

        // A wrong count ends the test here, which keeps the indexing in the loop below within the
        // recorded lines.
        ASSERT_EQ(mLog.lines().size(), c.logged.size());
        for (std::size_t i = 0; i < c.logged.size(); ++i)
            EXPECT_EQ(mLog.lines()[i].text.rfind(c.logged[i], 0), 0u) << mLog.lines()[i].text;
        // These ids exist in the English "tables" tree, so finding one would mean that entries had
        // outlived the reset.
        EXPECT_EQ(data().searchDataForID("hello"), nullptr);
        EXPECT_EQ(formats().searchTextFormattingForID("menu"), nullptr);
        EXPECT_EQ(texts().searchTextForID("title"), nullptr);
        // A failed read still counts as loaded, so the missing tables are not tried and logged
        // again until the next reset.
        EXPECT_TRUE(texts().isLoaded());
    }
    EXPECT_TRUE(mMessages.shown().empty());
}

}  // namespace
}  // namespace textbox
