/*
 * Cuts text at line feeds, then packs each paragraph's words greedily, measuring whole candidate
 * lines. Both methods append to one list in reading order. A paragraph gives at least one line, so
 * empty text yields one empty line.
 */
#include "platform/render/LineBreaker.h"

namespace platform {

std::vector<std::u32string> LineBreaker::split(const std::u32string& text, float limit, const Measure& measure) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(U'\n', start);
        std::u32string paragraph = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (limit > 0)
            wrapParagraph(paragraph, limit, measure, lines);
        else
            lines.push_back(std::move(paragraph));
        if (end == std::u32string::npos) break;
        // After a closing '\n' this equals the text's size, where substr still gives an empty last
        // paragraph.
        start = end + 1;
    }
    return lines;
}

void LineBreaker::wrapParagraph(const std::u32string& paragraph, float limit, const Measure& measure,
                                std::vector<std::u32string>& lines) {
    std::u32string line;
    bool pushed = false;
    auto push = [&](std::u32string text) {
        lines.push_back(std::move(text));
        pushed = true;
    };
    std::size_t i = 0;
    const std::size_t n = paragraph.size();
    while (i < n) {
        std::size_t wordStart = i;
        while (wordStart < n && paragraph[wordStart] == U' ') ++wordStart;
        if (wordStart == n) break;  // blanks at the end of a paragraph take no room
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && paragraph[wordEnd] != U' ') ++wordEnd;
        std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);

        // Measured whole, since word widths need not add up to a line's. With characters 1 wide
        // and a limit of 5, "ab cd ef" gives "ab cd", then "ef".
        std::u32string longer = line + paragraph.substr(i, wordStart - i) + word;
        if (measure(longer) <= limit) {
            line = std::move(longer);
            i = wordEnd;
        } else if (!line.empty()) {
            // The word starts the next line; the blanks before it are the break.
            push(std::move(line));
            // A moved-from string has no certain content, and the next round relies on an empty
            // line.
            line.clear();
            i = wordStart;
        } else if (measure(word) <= limit) {
            // Reached when leading blanks made the word too wide: they are dropped.
            line = std::move(word);
            i = wordEnd;
        } else {
            // Longer than a whole line: as many characters as fit, at least one.
            std::size_t fit = 1;
            while (fit < word.size() && measure(word.substr(0, fit + 1)) <= limit) ++fit;
            push(word.substr(0, fit));
            // The rest of the word goes round again as a word of its own; taking at least one
            // character guarantees the loop ends.
            i = wordStart + fit;
        }
    }
    // A paragraph of blanks alone still gives one empty line, while a word cut exactly at its end
    // adds none.
    if (!line.empty() || !pushed) push(std::move(line));
}

}  // namespace platform
