/*
 * Turns text lines into opaque two-colour gradient layers. Build chooses a line for each layer,
 * from the caller's list or else from the built-in one, and ParseColorLine reads its colours. A
 * malformed line still yields a gradient, so Build returns as many layers as were asked for.
 */
#include "gameplay/BackgroundGradients.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/base/Log.h"

using namespace platform;

namespace {

// As the minus sign and the point separate tokens, "-5" reads as 5 and "1.5" as the two numbers 1
// and 5.
const char* const kSeparators = " ,()=\".{}-";
const int kComponents = 6;

}  // namespace

const std::vector<std::string>& BackgroundGradients::BuiltInColorLines() {
    // The shipped 800x480 set's skies, from morning to night; the third in the file's
    // other syntax, with braces.
    static const std::vector<std::string> lines{
        "(84,170,236)-(196,234,255)",  "(64,196,206)-(214,246,214)",   "{ 255, 170, 92 } { 255, 228, 160 }",
        "(232,104,128)-(255,196,140)", "(124,96,196)-(236,160,196)", "(36,48,110)-(96,110,180)",
    };
    return lines;
}

BackgroundGradients::Colors BackgroundGradients::ParseColorLine(const std::string& line) {
    std::uint8_t components[kComponents] = {};
    // strtok_r writes terminators into the text it cuts, so it works on a copy and the log below
    // can show the whole line.
    std::string text(line);
    char* state = nullptr;
    int count = 0;
    for (char* token = strtok_r(text.data(), kSeparators, &state); token && count < kComponents;
         token = strtok_r(nullptr, kSeparators, &state))
        components[count++] = static_cast<std::uint8_t>(std::strtol(token, nullptr, 10));
    if (count < kComponents) {
        Log::debug("CZukdax", "Colour line \"%s\" has %d of 6 numbers", line.c_str(), count);
        // With "10,20,30,40" the count is 4: components 4 and 5 copy 1 and 2, giving (10,20,30) to
        // (40,20,30).
        for (int i = count < 3 ? 3 : count; i < kComponents; ++i) components[i] = components[i - 3];
    }
    return {{components[0], components[1], components[2], 255}, {components[3], components[4], components[5], 255}};
}

std::vector<RefPtr<GradientLayer>> BackgroundGradients::Build(const std::vector<std::string>& lines, int count) {
    const std::vector<std::string>& builtIn = BuiltInColorLines();
    std::vector<RefPtr<GradientLayer>> layers;
    for (int i = 0; i < count; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        const Colors colors =
            ParseColorLine(index < lines.size() ? lines[index] : builtIn[index % builtIn.size()]);
        layers.emplace_back(GradientLayer::create(colors.start, colors.end));
    }
    return layers;
}
