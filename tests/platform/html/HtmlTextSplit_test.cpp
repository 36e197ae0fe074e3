/*
 * Checks where splitHtmlText cuts a text, by gathering its word and blank callbacks into one list
 * in the order they arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/html/HtmlTextSplit.h"

namespace {

// The pieces of a text: words as they are, each blank as "_".
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> out;
    // Blanks are recorded whatever their text, so a case shouldn't contain a lone underscore as a
    // word.
    platform::splitHtmlText(
        text, [&](const char* word) { out.emplace_back(word); }, [&](const char*) { out.emplace_back("_"); });
    return out;
}

TEST(HtmlTextSplitTest, LinesBreakAtBlanksAndBetweenIdeographsButNeverBeforeClosingOrAfterOpeningPunctuation) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // A no-break space stays inside its word, and digits stay together between ideographs: 得10分
    // gives three pieces.
    const Case cases[] = {
        {"Zuk rides", {"Zuk", "_", "rides"}},
        {"droite\u00a0: ici", {"droite\u00a0:", "_", "ici"}},
        {"祖克骑", {"祖", "克", "骑"}},
        {"飞来：尽量。", {"飞", "来：", "尽", "量。"}},
        {"（最多六条）。", {"（最", "多", "六", "条）。"}},
        {"得 10 分", {"得", "_", "10", "_", "分"}},
        {"得10分", {"得", "10", "分"}},
        {"说「好」", {"说", "「好」"}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(c.text), c.pieces) << c.text;
}

}  // namespace
