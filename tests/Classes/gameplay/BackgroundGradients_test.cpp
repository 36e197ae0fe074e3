/*
 * Checks how a text line becomes a pair of opaque colours, and how a list of such lines becomes
 * gradient layers. The first test feeds ParseColorLine directly and counts what it logs. The
 * second uses that parser as its measure: it parses the built-in lines and expects the layers from
 * Build to show the same colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/BackgroundGradients.h"
#include "platform/base/RecordingLogSink.h"
#include "support/HeadlessTest.h"

namespace {

using platform::Color3B;
using platform::Color4B;

class BackgroundGradientsTest : public support::HeadlessTest {
protected:
    platform::RecordingLogSink log;
};

TEST_F(BackgroundGradientsTest, ColourLineGivesTwoOpaqueColoursCutTo8Bits) {
    struct Case {
        const char* line;
        Color4B start;
        Color4B end;
        bool logged;
    };
    // A run of digits is a number, so "1.5 -2" gives 1, 5, 2, and numbers after the sixth are
    // dropped. 300 keeps its low 8 bits: 300 - 256 = 44. A leading x counts as a 0. Missing end
    // components repeat the start's, so 10,20,30,40 ends in 40,20,30, at the cost of one log line.
    for (const Case& c : std::vector<Case>{
             {"(255,200,100)-(20,40,60)", {255, 200, 100, 255}, {20, 40, 60, 255}, false},
             {"{ 255, 200, 100 } { 20, 40, 60 }", {255, 200, 100, 255}, {20, 40, 60, 255}, false},
             {"300,0,0,0,0,0", {44, 0, 0, 255}, {0, 0, 0, 255}, false},
             {"1.5 -2 = 3 \"4\" 5 6 7 8", {1, 5, 2, 255}, {3, 4, 5, 255}, false},
             {"x,10,20,30,40,50", {0, 10, 20, 255}, {30, 40, 50, 255}, false},
             {"10,20,30", {10, 20, 30, 255}, {10, 20, 30, 255}, true},
             {"10,20,30,40", {10, 20, 30, 255}, {40, 20, 30, 255}, true},
             {"", {0, 0, 0, 255}, {0, 0, 0, 255}, true},
         }) {
        SCOPED_TRACE(c.line);
        log.clear();
        const BackgroundGradients::Colors colors = BackgroundGradients::ParseColorLine(c.line);
        EXPECT_EQ(colors.start, c.start);
        EXPECT_EQ(colors.end, c.end);
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(BackgroundGradientsTest, MissingLinesTakeTheBuiltInBackgrounds) {
    const std::vector<platform::RefPtr<platform::GradientLayer>> layers =
        BackgroundGradients::Build({"1,2,3,4,5,6"}, 7);
    ASSERT_EQ(layers.size(), 7u);
    EXPECT_EQ(layers[0]->getStartColor(), (Color3B{1, 2, 3}));
    EXPECT_EQ(layers[0]->getEndColor(), (Color3B{4, 5, 6}));
    const std::vector<std::string>& builtIn = BackgroundGradients::BuiltInColorLines();
    for (std::size_t i = 1; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        const BackgroundGradients::Colors colors = BackgroundGradients::ParseColorLine(builtIn[i % builtIn.size()]);
        EXPECT_EQ(layers[i]->getStartColor(), (Color3B{colors.start.r, colors.start.g, colors.start.b}));
        EXPECT_EQ(layers[i]->getEndColor(), (Color3B{colors.end.r, colors.end.g, colors.end.b}));
        EXPECT_EQ(layers[i]->getStartOpacity(), 255);
        EXPECT_EQ(layers[i]->getEndOpacity(), 255);
    }
}

}  // namespace
