/*
 * Parses property lists from fixture files and from text in memory into PlistValue trees, then
 * checks order, kinds and conversions. Lookups that find nothing give an empty value instead of
 * failing, so chained access needs no checks between the steps. A document that can't be read
 * gives an empty root and one log line.
 */
#include <climits>
#include <cmath>
#include <string>

#include "AssetTest.h"
#include "platform/io/PlistValue.h"
#include "platform/io/PropertyList.h"

namespace {

using platform::PlistValue;
using platform::PropertyList;
using Kind = PlistValue::Kind;
using PropertyListTest = AssetTest;

// Joins the keys by index, so that the order of the entries can be compared as well as their
// names.
std::string keys(const PlistValue& dictionary) {
    std::string out;
    for (std::size_t i = 0; i < dictionary.size(); ++i) out += (i ? "," : "") + dictionary.keyAt(i);
    return out;
}

PlistValue fromText(const std::string& xml) { return PropertyList::readBuffer(xml.data(), xml.size()); }

TEST_F(PropertyListTest, ReadsNestedDictionariesInFileOrderWithLeavesAsText) {
    PlistValue root = PropertyList::readFile("plist/layout.plist");
    ASSERT_TRUE(root.isDictionary());
    EXPECT_EQ(keys(root), "PlistFiles,CCNodes,frames,made,blob");
    EXPECT_EQ(keys(root["PlistFiles"]), "sheet,another");
    EXPECT_EQ(root["PlistFiles"].at(1).text(), "Sprites/hud.plist");

    const PlistValue& nodes = root["CCNodes"];
    EXPECT_EQ(keys(nodes), "2,1");
    // Leaves keep the text as written: "12.50" keeps its last zero and "007" its leading ones,
    // while the kind records which element it was.
    EXPECT_EQ(nodes["2"]["x"].text(), "12.50");
    EXPECT_EQ(nodes["2"]["x"].kind(), Kind::Real);
    EXPECT_EQ(nodes["2"]["y"].text(), "007");
    EXPECT_EQ(nodes["2"]["y"].kind(), Kind::Integer);
    EXPECT_EQ(nodes["1"]["name"].text(), " Play & win ");
    EXPECT_EQ(nodes["1"]["CCScale9"].text(), "true");
    EXPECT_EQ(nodes["1"]["CCScale9"].intValue(), 1);
    EXPECT_EQ(nodes["1"]["hidden"].text(), "false");
    EXPECT_EQ(root["made"].text(), "2012-05-01T10:00:00Z");
    EXPECT_EQ(root["blob"].text(), "AAEC");

    // find tells an absent key apart by returning null, where the index operator gives an empty
    // value that can be indexed again.
    const PlistValue* absent = nodes.find("3");
    EXPECT_EQ(absent, nullptr);
    EXPECT_TRUE(nodes["3"]["name"].isNone());
    EXPECT_EQ(nodes["3"]["name"].text(), "");
    EXPECT_EQ(nodes["3"].size(), 0u);
}

TEST_F(PropertyListTest, ArraysKeepTheirItemsInOrder) {
    // Held by value, so that nothing here refers into the document returned by readFile once this
    // statement ends.
    const PlistValue frames = PropertyList::readFile("plist/layout.plist")["frames"];
    ASSERT_TRUE(frames.isArray());
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames.at(0).text(), "run1");
    EXPECT_EQ(frames.at(1).intValue(), -3);
    EXPECT_EQ(frames.at(2)["delayUnits"].floatValue(), 2.0f);
    EXPECT_TRUE(frames.at(3).isArray());
    EXPECT_EQ(frames.at(3).size(), 0u);
    // Array items have no keys, so the answer is an empty string.
    EXPECT_EQ(frames.keyAt(0), "");
    // Valid indexes are 0 to 3; one past the end gives an empty value.
    EXPECT_TRUE(frames.at(4).isNone());
}

TEST_F(PropertyListTest, MalformedDocumentsGiveNothingAndOneLogLine) {
    // Correctly nested XML that is refused only for its depth of 300 arrays.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "<array>";
    for (int i = 0; i < 300; ++i) deep += "</array>";
    // Some of these are broken XML, such as the empty text or the unclosed dict. Others are
    // well-formed but break the property list rules: a key without a value, a value without a key,
    // an unknown element, a leaf inside a leaf, a second root value, a key in an array, or a plist
    // element that is empty or not outermost.
    const std::string cases[] = {
        "",
        "<plist><dict><key>a</key><string>b</string></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>b</string></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><string>c</string></dict></plist>",
        "<plist><dict><key>a</key><number>1</number></dict></plist>",
        "<plist><string>a<string>b</string></string></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist><array><key>a</key></array></plist>",
        "<dict><plist/></dict>",
        "<plist/>",
        "<plist>" + deep + "</plist>",
    };
    for (const std::string& xml : cases) {
        // Cut to 80 characters because the nested case is thousands of characters long.
        SCOPED_TRACE(xml.substr(0, 80));
        mLog.clear();
        EXPECT_TRUE(fromText(xml).isNone());
        EXPECT_EQ(mLog.lines().size(), 1u);
    }
}

TEST_F(PropertyListTest, MissingFileGivesNothingAndOneLogLine) {
    files().setPopupNotify(false);
    EXPECT_TRUE(PropertyList::readFile("plist/none.plist").isNone());
    EXPECT_EQ(mLog.lines().size(), 1u);
}

TEST_F(PropertyListTest, KeyGivenAgainReplacesTheEarlierEntryAtTheEnd) {
    // The surrounding plist element may be left out, as it is here.
    PlistValue root = fromText("<dict><key>a</key><string>1</string><key>b</key><string>2</string>"
                               "<key>a</key><string>3</string></dict>");
    // The second "a" does not take over the first one's place: the old entry goes and the new one
    // is appended after "b".
    EXPECT_EQ(keys(root), "b,a");
    EXPECT_EQ(root["a"].text(), "3");
    EXPECT_EQ(root["b"].text(), "2");
}

TEST(PlistValueTest, LeafTextReadsAsNumbersAndFlags) {
    struct Case {
        Kind kind;
        const char* text;
        int integer;
        float real;
        bool flag;
    };
    // Numbers are read from the front of the text: " -7px" skips the blank and stops at "p",
    // giving -7, and 99999999999 is held at INT_MAX. The flag follows the text instead, so the
    // string "true" is set although its number is 0, while an empty text, "false" and "0" are not.
    const Case cases[] = {
        {Kind::Integer, "42", 42, 42.0f, true},      {Kind::String, "", 0, 0.0f, false},
        {Kind::String, " -7px", -7, -7.0f, true},    {Kind::Real, "12.75", 12, 12.75f, true},
        {Kind::Real, "+0.5", 0, 0.5f, true},         {Kind::String, "true", 0, 0.0f, true},
        {Kind::String, "false", 0, 0.0f, false},     {Kind::String, "0", 0, 0.0f, false},
        {Kind::String, "99999999999", INT_MAX, 1e11f, true},
        // <true/> and <false/> keep their names as text but count as 1 and 0.
        {Kind::Boolean, "true", 1, 1.0f, true},      {Kind::Boolean, "false", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlistValue value = PlistValue::leaf(c.kind, c.text);
        EXPECT_EQ(value.intValue(), c.integer);
        EXPECT_FLOAT_EQ(value.floatValue(), c.real);
        EXPECT_EQ(value.boolValue(), c.flag);
    }
    // 1e60 is beyond the range of a float and becomes infinity rather than an arbitrary value.
    EXPECT_EQ(PlistValue::leaf(Kind::Real, "1e60").floatValue(), HUGE_VALF);
}

}  // namespace
