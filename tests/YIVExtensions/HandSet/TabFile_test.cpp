/*
 * Checks the tab file from its text to its effect. The first test parses number strings alone and
 * needs no screen. The others load a layout and then a tab file, and read the numbers back from
 * the records of the buttons and the focus from the registry. A file that cannot be read has to
 * leave both as the layout made them.
 */
#include <array>
#include <string>

#include "YIVExtensions/Screens/ScreenTest.h"
#include "YIVExtensions/YIVCommon/HandSet/TabFile.h"
#include "YIVExtensions/YIVCommon/HandSet/TabIndex.h"

namespace screens {
namespace {

using Numbers = std::array<int, 5>;  // own, up, down, left, right

TEST(TabFileNumbers, AreReadInFileOrderWithEmptyFieldsSkipped) {
    struct Case {
        const char* text;
        Numbers numbers;
    };
    // Fields fill the five places from the left, and an empty field takes no place: in "3,,5" the
    // 5 becomes the up number, not down. A field that is no number does take its place, so in " 4,
    // x,9" up is 0 and down is 9. Missing places are 0, numbers after the fifth are dropped, and
    // values too large for an int stop at its limits.
    for (const Case& c : {
             Case{"3,1,5,0,4", {3, 1, 5, 0, 4}},
             Case{"2", {2, 0, 0, 0, 0}},
             Case{"3,,5", {3, 5, 0, 0, 0}},  // two commas are one separator
             Case{",,7,", {7, 0, 0, 0, 0}},
             Case{" 4, x,9", {4, 0, 9, 0, 0}},  // leading blanks allowed; not a number is 0
             Case{"1,2,3,4,5,6,7", {1, 2, 3, 4, 5}},
             Case{"", {0, 0, 0, 0, 0}},
             Case{"99999999999,-99999999999", {2147483647, -2147483647 - 1, 0, 0, 0}},
         }) {
        EXPECT_EQ(TabFile::ParseNumbers(c.text), c.numbers) << '"' << c.text << '"';
    }
}

class TabFileTest : public ScreenTest {
protected:
    // Reads the places in the order of Numbers, so the result can be compared as a whole. The key
    // has to name a button that carries a record.
    static Numbers numbersOf(ProbeScreen* screen, const std::string& key) {
        auto* record = dynamic_cast<TabIndex*>(screen->find(key)->getUserObject());
        return {record->GetIndex(kTabSelf), record->GetIndex(kTabUp), record->GetIndex(kTabDown),
                record->GetIndex(kTabLeft), record->GetIndex(kTabRight)};
    }
};

TEST_F(TabFileTest, SetsTheRecordsOfTheRegistryButtonsAndFocusesTheDefaultButton) {
    HandSet::mEnabled = true;
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/grid.xml", screen, true);
    screen->loadTabInfo("Layouts/grid.tab");

    // The middle button has all four neighbours; the corners b1 and b9 have 0 on the two sides
    // where the grid ends.
    EXPECT_EQ(numbersOf(screen, "b5"), (Numbers{5, 2, 8, 4, 6}));
    EXPECT_EQ(numbersOf(screen, "b1"), (Numbers{1, 0, 4, 0, 2}));
    EXPECT_EQ(numbersOf(screen, "b9"), (Numbers{9, 6, 0, 8, 0}));
    EXPECT_TRUE(mLog.lines().empty());  // a key naming no button is passed over
    EXPECT_EQ(HandSet::FindHoverObject(screen->GetUIRegistry()), screen->find("b5"));
}

TEST_F(TabFileTest, MissingDefaultHoverLeavesNoButtonFocused) {
    HandSet::mEnabled = true;
    ProbeScreen* screen = runScreen();
    screen->loadPlist("Layouts/grid.xml", screen, true);
    screen->loadTabInfo("Layouts/nohover.tab");
    // The numbers are set just as with a default button, so the focus alone depends on that entry.
    EXPECT_EQ(numbersOf(screen, "b5"), (Numbers{5, 2, 8, 4, 6}));
    EXPECT_EQ(HandSet::FindHoverObject(screen->GetUIRegistry()), nullptr);
}

TEST_F(TabFileTest, FileThatCannotBeReadSetsNothingAndLogsOneLine) {
    // The layout is loaded afresh for each path, which gives b5 a new record with all numbers 0.
    // The log is cleared after that, so the one line counted comes from loading the tab file.
    for (const char* path : {"Layouts/none.tab", "Layouts/broken.xml", "Layouts/array.xml"}) {
        SCOPED_TRACE(path);
        HandSet::mEnabled = true;
        ProbeScreen* screen = runScreen();
        screen->loadPlist("Layouts/grid.xml", screen, true);
        mLog.clear();
        screen->loadTabInfo(path);
        EXPECT_EQ(mLog.lines().size(), 1u);
        EXPECT_EQ(numbersOf(screen, "b5"), (Numbers{0, 0, 0, 0, 0}));
        EXPECT_EQ(HandSet::FindHoverObject(screen->GetUIRegistry()), nullptr);
    }
}

}  // namespace
}  // namespace screens
