#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Breaks a label's text into lines: at every '\n' and, when a width limit above 0 is
// given, at blanks, so that no line measures more than the limit. The blanks where a line
// breaks take no room, nor do blanks at the end of a paragraph; a word wider than the
// limit on its own breaks where it must, keeping at least one character a line. Without
// a limit only '\n' breaks.
class LineBreaker {
public:
    using Measure = std::function<float(const std::u32string& line)>;

    static std::vector<std::u32string> split(const std::u32string& text, float limit, const Measure& measure);

private:
    static void wrapParagraph(const std::u32string& paragraph, float limit, const Measure& measure,
                              std::vector<std::u32string>& lines);
};

}  // namespace platform
