/*
 * Pins down how the settings reader finds one entry of a group, what it prints on the way and
 * where it stands afterwards. Tables of small files drive the number and text lookups; the tests
 * after them mix lookups with line-by-line reading, then cover missing files, closed files and
 * overlong lines. The reader keeps one position that all its calls share: most lookups rewind when
 * done, while a successful "Stop" lookup for a number stays behind its entry so the lines after it
 * can be read. Many checks therefore depend on the call before them.
 */
#include <cctype>
#include <cstring>

#include "YIVExtensions/Settings/SettingsTest.h"

namespace {

// The message of one failed search for entry x in group [G]. It ends without a line break, so two
// failures run together, and the tables write them as kNoG + kNoG.
const std::string kNoG = " Could not find Group name [[G]]  EntryName x";

// GoogleTest accepts only letters, digits and underscores in the names of parameterised tests, so
// "heading's" becomes "heading_s". Two descriptions that differ only in punctuation would collide,
// and names within a suite must be unique.
std::string CaseName(std::string what) {
    for (char& c : what)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return what;
}

// The file's text, the group to ask for and the expected answer; the entry is x in each case. The
// field out must match the printed text exactly, so an empty one asserts silence.
struct IntCase {
    const char* what;
    std::string file;
    const char* group;
    short value;
    std::string out;
};

// Named in test output by what the case shows, not by its bytes.
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.what; }

class IntLookupTest : public SettingsTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntLookupTest, ReadsTheValueAndPrintsWhatItFound) {
    const IntCase& c = GetParam();
    open(c.file);
    short value = 0;
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringInt(Name(c.group), Name("x")); }), c.out);
    EXPECT_EQ(value, c.value);
}

// Wrong numbers are reported but still give their leading part: "5-" is 5 and "1.2.3" is 1, while
// 1.5 becomes 1 silently. 70000 does not fit 16 bits and wraps to 70000 - 65536 = 4464. An entry
// with nothing behind the equals sign is passed over for a later x, but one with only a comment
// there ends the search with 0. A missing group prints the same message twice; a group without the
// entry names the entry first.
INSTANTIATE_TEST_SUITE_P(
    Files, IntLookupTest,
    ::testing::Values(
        IntCase{"blanks inside the heading's brackets", "[  G ]\nx = 12\n", "[G]", 12, ""},
        IntCase{"heading and name in another case", "[g]\nX=3\n", "[G]", 3, ""},
        IntCase{"comment after the heading", "[G] // the group\nx=5\n", "[G]", 5, ""},
        IntCase{"indented heading is no heading", " [G]\nx=3\n", "[G]", 0, kNoG + kNoG},
        IntCase{"blank inside the name stays", "[G G]\nx=3\n", "[GG]", 0,
                " Could not find Group name [[GG]]  EntryName x Could not find Group name [[GG]]  EntryName x"},
        IntCase{"tab inside the brackets stays", "[\tG]\nx=3\n", "[G]", 0, kNoG + kNoG},
        IntCase{"heading without its end", "[G\n[G]\nx=1\n", "[G]", 1, "In the Group name: [Ggroup name end :]not found"},
        IntCase{"indented entry line", "[G]\n   x = 7\n", "[G]", 7, ""},
        IntCase{"trailing comment", "[G]\nx = 12 // twelve\n", "[G]", 12, ""},
        IntCase{"boolean yes", "[G]\nx = yes\n", "[G]", 1, ""},
        IntCase{"boolean NO", "[G]\nx = NO\n", "[G]", 0, ""},
        IntCase{"minus five", "[G]\nx = -5\n", "[G]", -5, ""},
        IntCase{"minus after the digit", "[G]\nx = 5-\n", "[G]", 5, "Not a valid value '5-' under '[G]','x'"},
        IntCase{"two points", "[G]\nx = 1.2.3\n", "[G]", 1, "Not a valid value '1.2.3' under '[G]','x'"},
        IntCase{"one point", "[G]\nx = 1.5\n", "[G]", 1, ""},
        IntCase{"letters", "[G]\nx = abc\n", "[G]", 0, "Not a valid value 'abc' under '[G]','x'"},
        IntCase{"16-bit truncation", "[G]\nx = 70000\n", "[G]", 4464, ""},
        IntCase{"second equals sign", "[G]\nx = 3=4\n", "[G]", 3, ""},
        IntCase{"doubled equals sign leaves no value", "[G]\nx==5\nx = 4\n", "[G]", 4, "No data in the 'x' "},
        IntCase{"CR LF line ends", "[G]\r\n\r\nx = 12\r\n", "[G]", 12, ""},
        IntCase{"no final line break keeps the last character", "[G]\nx = 12", "[G]", 12, ""},
        IntCase{"line of only blanks", "[G]\n   \t\nx = 2\n", "[G]", 2, ""},
        IntCase{"nothing after the equals sign", "[G]\nx =\nx = 4\n", "[G]", 4, "No data in the 'x' "},
        IntCase{"value that is only a comment", "[G]\nx = // none\nx = 4\n", "[G]", 0,
                "Could not find entry name:[G]x" + kNoG},
        IntCase{"next heading ends the group", "[G]\ny = 1\n[H]\nx = 2\n", "[G]", 0,
                "Could not find entry name:[G]x" + kNoG},
        IntCase{"only the first group of a name", "[G]\ny = 1\n[H]\n[G]\nx = 2\n", "[G]", 0,
                "Could not find entry name:[G]x" + kNoG},
        IntCase{"missing group", "[H]\nx = 1\n", "[G]", 0, kNoG + kNoG},
        IntCase{"empty file", "", "[G]", 0, kNoG + kNoG}),
    [](const auto& info) { return CaseName(info.param.what); });

// The three text lookups. WithoutQuotes returns the value as written, with any quotes still on it;
// the other two want quoted text and strip the quotes. On a missing entry QuotedStop prints one
// message where Quoted prints two.
enum class Lookup { WithoutQuotes, Quoted, QuotedStop };

struct TextCase {
    const char* what;
    std::string file;
    Lookup lookup;
    const char* value;  // nullptr: no result
    std::string out;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextLookupTest : public SettingsTest, public ::testing::WithParamInterface<TextCase> {};

// A QuotedStop case with unquoted text does not belong in this table: that lookup stays behind the
// entry, so the rewind check at the end would fail.
TEST_P(TextLookupTest, ReadsTheTextAndPrintsWhatItFound) {
    const TextCase& c = GetParam();
    open(c.file);
    char* value = nullptr;
    const std::string shown = printed([&] {
        switch (c.lookup) {
            case Lookup::WithoutQuotes: value = reader.CFG_GetPrivateProfileStringStrWithoutQuotes(Name("[G]"), Name("x")); break;
            case Lookup::Quoted: value = reader.CFG_GetPrivateProfileStringStr(Name("[G]"), Name("x")); break;
            case Lookup::QuotedStop: value = reader.CFG_GetPrivateProfileStringStrStop(Name("[G]"), Name("x")); break;
        }
    });
    // Both pointers may be null here, when no result is expected, so text has to accept null.
    EXPECT_EQ(text(value), text(c.value));
    EXPECT_EQ(shown, c.out);
    // Each of these rewinds, found or not.
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[G]");
}

// Comments are cut before quotes are looked at, so "a//b" loses its end. A double slash is tried
// first and a hash cuts only when there is none: "12 # a // b" keeps "12 # a". An open quote is
// continued by the next line that ends with a quote; comments, headings and plain lines in between
// are dropped, giving "hel" + "lo". A line that starts with a quote, or the end of the data, makes
// the lookup fail.
INSTANTIATE_TEST_SUITE_P(
    Files, TextLookupTest,
    ::testing::Values(
        TextCase{"quotes stay", "[G]\nx = \"abc\"\n", Lookup::WithoutQuotes, "\"abc\"", ""},
        TextCase{"comment cut inside quotes", "[G]\nx = \"a//b\"\n", Lookup::WithoutQuotes, "\"a", ""},
        TextCase{"hash kept when a double slash cuts", "[G]\nx = 12 # a // b\n", Lookup::WithoutQuotes, "12 # a", ""},
        TextCase{"hash cuts when no double slash", "[G]\nx = 12 # a\n", Lookup::WithoutQuotes, "12", ""},
        TextCase{"second equals sign", "[G]\nx = a=b\n", Lookup::WithoutQuotes, "a", ""},
        TextCase{"missing entry", "[G]\ny = 1\n", Lookup::WithoutQuotes, nullptr,
                 kNoG + "Could not find string in Group name:entry name:[G]x\n"},
        TextCase{"quoted text", "[G]\nx = \"hello world\"\n", Lookup::Quoted, "hello world", ""},
        TextCase{"a lone quote", "[G]\nx = \"\n", Lookup::Quoted, "", ""},
        TextCase{"text continued on a later line", "[G]\nx = \"hel\n// note\n[H]\nplain\nlo\"\n", Lookup::Quoted, "hello",
                 ""},
        TextCase{"continuation ended by a line that opens a quote", "[G]\nx = \"hel\n\"lo\"\n", Lookup::Quoted, nullptr,
                 "Could not find Qoutes in string in  Group name [[G]] EntryName x"},
        TextCase{"continuation ended by the end of the data", "[G]\nx = \"hel\n", Lookup::Quoted, nullptr,
                 "Could not find Qoutes in string in  Group name [[G]] EntryName x"},
        TextCase{"unquoted text", "[G]\nx = hello\n", Lookup::Quoted, nullptr, kNoG},
        TextCase{"missing text", "[G]\n", Lookup::Quoted, nullptr, kNoG + kNoG},
        TextCase{"missing text, stopping", "[G]\n", Lookup::QuotedStop, nullptr, kNoG},
        TextCase{"quoted text, stopping", "[G]\nx = \"a\"\n", Lookup::QuotedStop, "a", ""}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(SettingsTest, CountEntryThenSingleLinesReadOnFromBehindTheEntry) {
    open("[Top]\nt = 1\n[BgColors]\nMaxBg = 2\n// colours\n(1,2,3)-(4,5,6) // first\n{ 7, 8 }\n[Later]\ny = 2\n");
    // The count is read with the Stop form because it leaves the position just behind MaxBg, where
    // the list begins. The plain form would rewind, and the next line read would be [Top].
    ASSERT_EQ(reader.CFG_GetPrivateProfileStringIntStop(Name("[BgColors]"), Name("MaxBg")), 2);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "(1,2,3)-(4,5,6)");
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "{ 7, 8 }");
    // The next lookup starts where the list ended: a later group is found, an earlier one is
    // not, and the failed lookup rewinds for the one after it.
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[Later]"), Name("y")), 2);
    // Finding [BgColors] again works only because the successful lookup of y rewound: the group
    // lies in front of [Later].
    ASSERT_EQ(reader.CFG_GetPrivateProfileStringIntStop(Name("[BgColors]"), Name("MaxBg")), 2);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "(1,2,3)-(4,5,6)");
    short value = -1;
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringInt(Name("[Top]"), Name("t")); }),
              " Could not find Group name [[Top]]  EntryName t Could not find Group name [[Top]]  EntryName t");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[Top]"), Name("t")), 1);
}

TEST_F(SettingsTest, SingleLinesReturnHeadingsAndEndWithNull) {
    open("[BgColors]\nMaxBg = 1\n1,2,3\n[Next]\n  last  // comment\n");
    ASSERT_EQ(reader.CFG_GetPrivateProfileStringIntStop(Name("[BgColors]"), Name("MaxBg")), 1);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "1,2,3");
    // Reading line by line does not stop at a heading, so a caller has to use the count, here 1,
    // to know where its list ends.
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[Next]");
    // Both line readers move the same position, so they can be mixed. Blanks on either side and
    // the comment are taken off.
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringFileData()), "last");
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringSingleLine(), nullptr);
}

TEST_F(SettingsTest, MissingCountOnlyRewinds) {
    open("[G]\nx = 1\n");
    short value = -1;
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringIntStop(Name("[G]"), Name("y")); }),
              " Could not find Group name [[G]]  EntryName y");
    // A missing count looks the same as a count of 0; only the printed message tells them apart.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringFileData()), "[G]");
}

TEST_F(SettingsTest, CountThenFileDataFromTheTopGivesTheHeaderLinesFirst) {
    open("// a tract\n[GENERAL]\nnoofPoints = 2\n[POINTS]\n0,0\n80, 0 // end\n");
    // The plain number lookup rewinds, so the reads below start at the top of the file. A caller
    // that wants the points must first pass over three header lines, its own count entry among
    // them.
    ASSERT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[GENERAL]"), Name("noofPoints")), 2);
    for (const char* expected : {"[GENERAL]", "noofPoints = 2", "[POINTS]", "0,0", "80, 0"})
        EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringFileData()), expected);
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringFileData(), nullptr);
}

TEST_F(SettingsTest, OpeningLogsToTheDebugLogAndAMissingFileReadsAsEmpty) {
    open("[G]\nx = 1\n");
    EXPECT_EQ((std::vector<std::string>{log.lines()[0].text, log.lines()[1].text}),
              (std::vector<std::string>{"in CfgConfig::CFG_OpenFile", "found file"}));
    EXPECT_EQ(log.lines()[0].tag, "CfgConfig");

    log.clear();
    // A file that cannot be found shows in the log only by the lack of the "found file" line.
    EXPECT_EQ(reader.CFG_OpenFile("no/such/file.txt"), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "in CfgConfig::CFG_OpenFile");
    short value = -1;
    // The answer and messages are those of an empty file, so nothing of the text opened before may
    // survive the failed open.
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringInt(Name("[G]"), Name("x")); }), kNoG + kNoG);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(reader.CFG_ReadFileLine(reader.GetBuffer()));
    EXPECT_STREQ(reader.GetBuffer(), "");
}

TEST_F(SettingsTest, ClosedFileReadsNothing) {
    open("[G]\nx = 1\n");
    // The file still had unread lines, so the false below comes from the closing and not from
    // reaching the end.
    reader.CFG_CloseFile();
    EXPECT_FALSE(reader.CFG_ReadFileLine(reader.GetBuffer()));
}

TEST_F(SettingsTest, LineLongerThanTheBufferIsCutAndItsRestPassedOver) {
    // The longest value that fits: the buffer less one character for the terminator and the four
    // of "a = ". It must come back whole and without a message.
    const std::string fits(CfgConfig::kLineBufferSize - 1 - std::strlen("a = "), 'f');
    const std::string tooLong(4000, 'l');
    open("[G]\na = " + fits + "\nb = " + tooLong + "x = 9\nx = 3\n");
    char* a = nullptr;
    EXPECT_EQ(printed([&] { a = reader.CFG_GetPrivateProfileStringStrWithoutQuotes(Name("[G]"), Name("a")); }), "");
    EXPECT_EQ(text(a), fits);

    // The message shows the first 20 characters of the line, "b = " and 16 letters. Its 2999 is
    // written out here, so a change of kLineBufferSize needs a change of this text too.
    const std::string message = "Line longer than 2999 characters cut: b = " + std::string(16, 'l') + "...\n";
    char* b = nullptr;
    EXPECT_EQ(printed([&] { b = reader.CFG_GetPrivateProfileStringStrWithoutQuotes(Name("[G]"), Name("b")); }), message);
    EXPECT_EQ(text(b), std::string(CfgConfig::kLineBufferSize - 1 - std::strlen("b = "), 'l'));
    // The rest of the long line, "x = 9" included, is no line of its own.
    short x = 0;
    // The message comes again because the lookup of b rewound, and the search for x has to read
    // over the long line once more.
    EXPECT_EQ(printed([&] { x = reader.CFG_GetPrivateProfileStringInt(Name("[G]"), Name("x")); }), message);
    EXPECT_EQ(x, 3);
}

}  // namespace
