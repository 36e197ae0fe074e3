/*
 * Pins down the settings reader's less common lookups: several values of one entry, whole groups,
 * subgroups, entries without a group, and changed marker characters. Most tests open a small text,
 * run a lookup inside printed to catch its messages, then read one more line to learn where the
 * reader stands. That position is state shared by all lookups on the reader, so the order of the
 * calls within a test matters. Settings changed on the reader likewise stay in force for the calls
 * after them.
 */
#include <array>

#include "YIVExtensions/Settings/SettingsTest.h"

namespace {

// Cleared text slots for the lookups that fill caller buffers.
struct Slots {
    // Four slots of 63 characters and a terminator. The lookups get only the pointers and no
    // sizes, so a test with more or longer items needs larger slots. The pointers aim into this
    // object's own text, so a copied Slots would still point into the one it was copied from.
    std::array<std::array<char, 64>, 4> text{};
    std::array<char*, 4> pointers{text[0].data(), text[1].data(), text[2].data(), text[3].data()};
    char** get() { return pointers.data(); }
    std::string operator[](int i) const { return text[i].data(); }
};

TEST_F(SettingsTest, SeveralValuesOfOneEntry) {
    open("[G]\nv = 1; yes ;;-3 // three\nn = \"a\"; b ; \"c d\"\n");
    short values[4] = {9, 9, 9, 9};
    // Here the return value is the number of values stored. The empty part between the two
    // semicolons is passed over and takes no slot: 1, yes and -3 become 1, 1, -3, and the fourth
    // slot keeps its 9.
    EXPECT_EQ(reader.CFG_GetPrivateProfileString(Name("[G]"), Name("v"), values), 3);
    EXPECT_EQ((std::array<short, 4>{values[0], values[1], values[2], values[3]}), (std::array<short, 4>{1, 1, -3, 9}));

    Slots slots;
    std::snprintf(slots.text[1].data(), 64, "kept");
    // The text form differs from the number form: it returns 1 for success, not a count. The
    // unquoted b is not stored but still uses up its slot, so slot 1 keeps "kept" and "c d" lands
    // in slot 2.
    EXPECT_EQ(reader.CFG_GetPrivateProfileString(Name("[G]"), Name("n"), slots.get()), 1);
    EXPECT_EQ((std::array<std::string, 3>{slots[0], slots[1], slots[2]}), (std::array<std::string, 3>{"a", "kept", "c d"}));

    // Starts at -1 so that the 0 checked below can only come from the lookup.
    int count = -1;
    EXPECT_EQ(printed([&] { count = reader.CFG_GetPrivateProfileString(Name("[G]"), Name("w"), values); }),
              " Could not find Group name [[G]]  EntryName w");
    EXPECT_EQ(count, 0);
    EXPECT_EQ(printed([&] { count = reader.CFG_GetPrivateProfileString(Name("[G]"), Name("w"), slots.get()); }),
              " Could not find Group name [[G]]  EntryName wCould not find string in Group name:entry name:[G]w");
    EXPECT_EQ(count, 0);
}

TEST_F(SettingsTest, EveryLineOfAGroup) {
    open("[N]\n1\n// skipped\nyes // on\n  -3\n[T]\n\"a\"\nplain\n\"b\" // c\n[U]\n9\n");
    short values[4] = {9, 9, 9, 9};
    // The result 1 means the group was found, although three values were stored. The comment line
    // takes no slot, and the heading [T] ends the group.
    EXPECT_EQ(reader.CFG_GetPrivateProfileString(Name("[N]"), values), 1);
    EXPECT_EQ((std::array<short, 4>{values[0], values[1], values[2], values[3]}), (std::array<short, 4>{1, 1, -3, 9}));
    // Reading a whole group rewinds: the next line is the first of the data, not the heading
    // behind the group.
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[N]");

    Slots slots;
    std::snprintf(slots.text[1].data(), 64, "kept");
    // As with one entry's texts, the unquoted line leaves its slot alone but is counted, so "b"
    // goes to slot 2 and not slot 1.
    EXPECT_EQ(reader.CFG_GetPrivateProfileString(Name("[T]"), slots.get()), 1);
    EXPECT_EQ((std::array<std::string, 4>{slots[0], slots[1], slots[2], slots[3]}),
              (std::array<std::string, 4>{"a", "kept", "b", ""}));
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[N]");
}

TEST_F(SettingsTest, MixedValuesOfAGroupBecomeOneItemPerLine) {
    open("[D]\n\"abc\"; 5 ; on // c\nx\n[E]\ny\n");
    Slots items;
    // Quotes are dropped, boolean words become 1 or 0, and a blank follows each value, the last
    // one too: "abc"; 5 ; on turns into "abc 5 1 ". The heading [E] ends the group, so y reaches
    // no slot.
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringDifferentDataType(Name("[D]"), items.get()), 1);
    EXPECT_EQ((std::array<std::string, 3>{items[0], items[1], items[2]}), (std::array<std::string, 3>{"abc 5 1 ", "x ", ""}));
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[D]");
}

TEST_F(SettingsTest, SubgroupLookupsSearchTheSubgroupAfterTheGroup) {
    open("[S]\nx = 2\ns = \"one\"\n[B]\n[S]\nx = yes\ns = \"two\"\n");
    // The [S] in front of [B] holds 2 and is passed over, because the subgroup is searched from
    // behind the group's heading. The second [S] holds yes, which reads as 1.
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[B]"), Name("[S]"), Name("x")), 1);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringStr(Name("[B]"), Name("[S]"), Name("s"))), "two");
    // With the same name given twice, the first [S] serves as the group and the next one as the
    // subgroup, so the answer is again 1 and not 2.
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[S]"), Name("[S]"), Name("x")), 1);
    // A pointer that is not null to begin with, so the null below is known to be the lookup's
    // answer. The entry x does exist in the subgroup, but its value has no quotes and so is no
    // string here.
    char* found = reinterpret_cast<char*>(1);
    EXPECT_EQ(printed([&] { found = reader.CFG_GetPrivateProfileStringStr(Name("[B]"), Name("[S]"), Name("x")); }),
              "Could not find string in Group name:entry name:[B][S]x");
    EXPECT_EQ(found, nullptr);
}

TEST_F(SettingsTest, AllDataLinesFromThePosition) {
    open("// head\n[G]\na = 1 // one\n\n  b\n");
    // Headings count as data lines; comments and blank lines do not. Counting leaves the position
    // at the top, or the fill below could not return all three lines again.
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringFileDataNumberOfEntries(), 3);
    Slots lines;
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringFileData(lines.get()), 3);
    EXPECT_EQ((std::array<std::string, 4>{lines[0], lines[1], lines[2], lines[3]}),
              (std::array<std::string, 4>{"[G]", "a = 1", "b", ""}));
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[G]");
}

TEST_F(SettingsTest, EntryLookupsIgnoreGroups) {
    open("[A]\nx = 5\n[B]\ny = on\nz = 70000\ne = // none\nbad = 5-\n");
    EXPECT_EQ(text(reader.CFG_GetEntryValueString(Name("y"))), "on");
    EXPECT_EQ(reader.CFG_GetEntryValueInt(Name("y")), 1);
    EXPECT_EQ(reader.CFG_GetEntryValueInt(Name("x")), 5);
    // This lookup gives the full number, whereas the group lookup returns a short and would cut
    // 70000 down to 4464.
    EXPECT_EQ(reader.CFG_GetEntryValueInt(Name("z")), 70000);
    struct Case {
        const char* entry;
        int value;
        std::string shown;
    };
    // A malformed number is reported but its leading digits still count, so "5-" gives 5. An entry
    // whose value is only a comment gives 0, just like a missing one, and only the first message
    // tells them apart.
    for (const Case& c : {Case{"bad", 5, "Not a valid value '5-' under 'bad'"},
                          Case{"e", 0, "Could not find entry name:e Could not find EntryName e"},
                          Case{"w", 0, " Could not find EntryName w Could not find EntryName w"}}) {
        int value = -1;
        EXPECT_EQ(printed([&] { value = reader.CFG_GetEntryValueInt(Name(c.entry)); }), c.shown);
        EXPECT_EQ(value, c.value) << c.entry;
    }
}

TEST_F(SettingsTest, QuotedTextWithStopRewindsButUnquotedTextStaysBehindTheEntry) {
    open("[G]\nx = plain\nnext line\n[Q]\nx = \"a\"\n[U]\nx = \"open\n");
    char* value = reinterpret_cast<char*>(1);
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringStrStop(Name("[G]"), Name("x")); }),
              " Could not find Group name [[G]]  EntryName x");
    EXPECT_EQ(value, nullptr);
    // The failed lookup read past the line x = plain and stayed there, so the next read goes on
    // behind it. The search for [Q] below also starts from this point.
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "next line");

    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringStrStop(Name("[Q]"), Name("x"))), "a");
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[G]");

    // An opening quote that is never closed fails too, but unlike the unquoted text above this
    // failure rewinds to the top.
    EXPECT_EQ(printed([&] { value = reader.CFG_GetPrivateProfileStringStrStop(Name("[U]"), Name("x")); }),
              "Could not find Qoutes in string in  Group name [[U]] EntryName x");
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringSingleLine()), "[G]");
}

// One line tried against a pair of comment markers; comment is the expected answer, 1 for a
// comment line and 0 for any other.
struct CommentCase {
    char comment1;
    char comment2;
    const char* line;
    int comment;
};

// Names each case by its markers and line, so test names stay the same from build to build.
void PrintTo(const CommentCase& c, std::ostream* os) {
    *os << "markers " << c.comment1 << c.comment2 << " line \"" << c.line << "\"";
}

class CommentTest : public SettingsTest, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentTest, RecognisesCommentLinesByTheirFirstCharacters) {
    const CommentCase& c = GetParam();
    // Zero marker fields leave the reader's settings as they are, so only the two markers set
    // below change. The zero in mRemoveGroupSpaces does take effect and turns that removal off,
    // which does not matter here as no heading is looked up.
    CFG_Settings settings{};
    settings.mComment1 = c.comment1;
    settings.mComment2 = c.comment2;
    printed([&] { reader.CFG_SetChangedSettings(&settings); });
    EXPECT_EQ(reader.CFG_IdentifyComment(Name(c.line)), c.comment) << c.comment1 << c.comment2 << " " << c.line;
}

// A slash counts only when doubled, whichever of the two markers it is, while the other characters
// work singly. The marker must be the very first character: a leading blank makes the line no
// comment.
INSTANTIATE_TEST_SUITE_P(Markers, CommentTest,
                         ::testing::Values(CommentCase{'/', '#', "// x", 1}, CommentCase{'/', '#', "/ x", 0},
                                           CommentCase{'/', '#', "# x", 1}, CommentCase{'/', '#', "", 1},
                                           CommentCase{'/', '#', " // x", 0}, CommentCase{'/', '#', "x // y", 0},
                                           CommentCase{';', '/', "; x", 1}, CommentCase{';', '/', "// x", 1},
                                           CommentCase{';', '/', "/ x", 0}, CommentCase{'!', '%', "% x", 1},
                                           CommentCase{'!', '%', "! x", 1}, CommentCase{'!', '%', "// x", 0},
                                           CommentCase{'!', '%', "# x", 0}));

TEST_F(SettingsTest, OtherMarkersCommentAndCutButHashLinesAreAlwaysSkipped) {
    CFG_Settings settings{};
    settings.mComment1 = '!';
    settings.mComment2 = '%';
    printed([&] { reader.CFG_SetChangedSettings(&settings); });
    // Two of the four lines come back. With '!' and '%' as markers a double slash is plain text,
    // so it stays in both results, and the cut also removes the blank before the marker.
    open("# skipped\n! comment\n//data % cut\na // b ! c\n");
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringFileData()), "//data");
    EXPECT_EQ(text(reader.CFG_GetPrivateProfileStringFileData()), "a // b");
}

TEST_F(SettingsTest, ChangedSettingsTakeNonZeroFieldsAndAreLogged) {
    CFG_Settings settings{};
    settings.mComment1 = ';';
    settings.mEntryEquals = ':';
    settings.mMultipleValueSeparator = ',';
    settings.mRemoveGroupSpaces = 0;
    // Fields left at zero keep their values, as mComment2 does with '#'. mRemoveGroupSpaces is the
    // exception: its 0 is taken over and switches the removal of blanks in headings off.
    EXPECT_EQ(printed([&] { reader.CFG_SetChangedSettings(&settings); }),
              "mComment1 ;mEntryEquals :====Log Settings=====\n"
              "settings.mComment1 = ;\nsettings.mComment2 = #\nsettings.mGroupNameStart = [\n"
              "settings.mGroupNameEnd = ]\nsettings.mEntryEquals = :\nsettings.mDoubleQuote = \"\n"
              "settings.mMultipleValueSeparator = ,\nsettings.mEscapeSequence = |\nsettings.mRemoveGroupSpaces = 0\n");

    CFG_Settings current{};
    // Despite its name this call gives the settings now in force, here with ';' as the first
    // marker, and not the built-in ones.
    reader.CFG_GetDefaultSettings(&current);
    EXPECT_EQ(current.mComment1, ';');
    EXPECT_EQ(current.mDoubleQuote, '"');
    EXPECT_EQ(current.mRemoveGroupSpaces, 0);

    // A 1 in mRemoveGroupSpaces means "keep", so it cannot switch the removal back on.
    CFG_Settings keep{};
    keep.mRemoveGroupSpaces = 1;
    printed([&] { reader.CFG_SetChangedSettings(&keep); });
    reader.CFG_GetDefaultSettings(&current);
    EXPECT_EQ(current.mRemoveGroupSpaces, 0);

    // With the removal off, "[ G ]" no longer matches "[G]", so x comes from the second group and
    // is 3, not 2. The same line shows ':' as the equals sign and ';' as a comment marker that
    // cuts "four" off.
    open("[ G ]\nx : 2\n[G]\nx : 3 ; four\nv : 1, 2\n");
    EXPECT_EQ(reader.CFG_GetPrivateProfileStringInt(Name("[G]"), Name("x")), 3);
    short values[2] = {};
    EXPECT_EQ(reader.CFG_GetPrivateProfileString(Name("[G]"), Name("v"), values), 2);

    // Brings back the built-in values, including the removal of blanks that a changed setting of 1
    // could not restore.
    reader.CFG_SetDefaultSettings();
    reader.CFG_GetDefaultSettings(&current);
    EXPECT_EQ(current.mComment1, '/');
    EXPECT_EQ(current.mRemoveGroupSpaces, 1);
}

TEST_F(SettingsTest, BooleanWordsAreWholeWordsInAnyCase) {
    for (const char* word : {"true", "On", "YES"}) {
        // The return value says whether the word was recognised, not whether it is true. Starting
        // at 7, which no word gives, shows below that an unknown word leaves the output untouched.
        short value = 7;
        EXPECT_EQ(reader.CFG_IdentifyBoolandConvert(Name(word), &value), 1) << word;
        EXPECT_EQ(value, 1) << word;
    }
    for (const char* word : {"False", "off", "nO"}) {
        short value = 7;
        EXPECT_EQ(reader.CFG_IdentifyBoolandConvert(Name(word), &value), 1) << word;
        EXPECT_EQ(value, 0) << word;
    }
    for (const char* word : {"yess", "o", "", "1"}) {
        short value = 7;
        EXPECT_EQ(reader.CFG_IdentifyBoolandConvert(Name(word), &value), 0) << word;
        EXPECT_EQ(value, 7) << word;
    }
}

}  // namespace
