#include "gameplay/BackgroundGradients.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/base/Log.h"

using namespace platform;

namespace {

const char* const kSeparators = " ,()=\".{}-";
const int kComponents = 6;

}  // namespace

const std::vector<std::string>& BackgroundGradients::BuiltInColorLines() {
    // Day sky, morning, sunset, dusk, and the evening of the last background.
    static const std::vector<std::string> lines{
        "(110,190,255)-(225,245,255)", "(255,196,120)-(255,240,200)", "{ 255, 130, 90 } { 255, 214, 150 }",
        "(150,104,200)-(250,168,150)", "(36,46,110)-(116,86,160)",
    };
    return lines;
}

BackgroundGradients::Colors BackgroundGradients::ParseColorLine(const std::string& line) {
    std::uint8_t components[kComponents] = {};
    std::string text(line);
    char* state = nullptr;
    int count = 0;
    for (char* token = strtok_r(text.data(), kSeparators, &state); token && count < kComponents;
         token = strtok_r(nullptr, kSeparators, &state))
        components[count++] = static_cast<std::uint8_t>(std::strtol(token, nullptr, 10));
    if (count < kComponents) {
        Log::debug("CZukdax", "Colour line \"%s\" has %d of 6 numbers", line.c_str(), count);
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
