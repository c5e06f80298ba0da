/*
 * Measures text by splitting it at line breaks, laying out each paragraph greedily and multiplying
 * the line count by the line height. FitFontSize repeats that at falling sizes until the result
 * fits. Widths and heights come from the TextMeasure passed in; Current gives the installed one,
 * or the estimate when there is none.
 */
#include "platform/TextMeasure.h"

#include <algorithm>

namespace Engine {
namespace {

const EstimatedTextMeasure estimate;
// Only the pointer is kept, so an installed measure must outlive its use here.
const TextMeasure* current = nullptr;
unsigned generationCount = 0;

// Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx), so a
// two-byte letter counts once.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Moves at least one byte, then past continuation bytes, so a cut made at the result doesn't split
// a UTF-8 character.
size_t NextCodePoint(std::string_view text, size_t at) {
    do
        ++at;
    while (at < text.size() && (text[at] & 0xC0) == 0x80);
    return at;
}

// Greedy breaking of one paragraph at spaces: its widest line and its line count. With
// breakWords a word wider than a line is cut where the line is full, as the renderer does.
std::pair<float, int> LayOut(const TextMeasure& measure, std::string_view paragraph, int fontSize,
                             bool bold, float wrapWidth, bool breakWords) {
    auto width = [&](size_t from, size_t to) {
        return measure.LineWidth(paragraph.substr(from, to - from), fontSize, bold);
    };
    // Without a wrap width the paragraph is one line, whatever its length.
    if (wrapWidth <= 0) return {width(0, paragraph.size()), 1};
    float widest = 0;
    int lines = 1;
    size_t lineStart = 0;
    size_t lineEnd = 0;
    // The bound includes size(), so an empty paragraph still gets one pass, and a trailing space
    // is followed by an empty last word.
    for (size_t word = 0; word <= paragraph.size();) {
        size_t wordEnd = std::min(paragraph.find(' ', word), paragraph.size());
        if (breakWords && width(word, wordEnd) > wrapWidth) {
            if (lineEnd > lineStart) { // the line so far ends before the long word
                widest = std::max(widest, width(lineStart, lineEnd));
                ++lines;
            }
            lineStart = word;
            // Here previous is where the character ending at at begins. With characters 10 wide
            // and a wrap width of 25, "abcde" is cut into "ab", "cd" and "e": three lines, the
            // widest 20.
            for (size_t previous = word, at = NextCodePoint(paragraph, word);;
                 previous = at, at = NextCodePoint(paragraph, at)) {
                // A line takes at least one character even when that alone is too wide; otherwise
                // empty lines would be counted.
                if (previous > lineStart && width(lineStart, at) > wrapWidth) {
                    widest = std::max(widest, width(lineStart, previous));
                    ++lines;
                    lineStart = previous;
                }
                // lineStart stays at the word's last piece, so the words after it can share that
                // line.
                if (at >= wordEnd) break;
            }
        } else if (lineEnd > lineStart && width(lineStart, wordEnd) > wrapWidth) {
            widest = std::max(widest, width(lineStart, lineEnd));
            ++lines;
            lineStart = word;
        }
        // lineEnd stops before the space, so a space where the line breaks adds no width.
        lineEnd = wordEnd;
        word = wordEnd + 1;
    }
    return {std::max(widest, width(lineStart, lineEnd)), lines};
}

} // namespace

const TextMeasure& TextMeasure::Current() {
    return current ? *current : estimate;
}

void TextMeasure::Use(const TextMeasure* measure) {
    current = measure;
    ++generationCount;
}

unsigned TextMeasure::generation() {
    return generationCount;
}

// Four characters at size 20 measure 4 * 0.55 * 20 = 44; bold makes no difference.
float EstimatedTextMeasure::LineWidth(std::string_view line, int fontSize, bool) const {
    return static_cast<float>(CodePoints(line)) * 0.55f * static_cast<float>(fontSize);
}

float EstimatedTextMeasure::LineHeight(int fontSize, bool) const {
    return 1.2f * static_cast<float>(fontSize);
}

glm::vec2 MeasureText(const TextMeasure& measure, std::string_view text, int fontSize, bool bold,
                      float wrapWidth, bool breakWords) {
    float widest = 0;
    int lines = 0;
    // Each pass takes one paragraph. Empty text counts as one line, and a trailing line break adds
    // an empty line to the height.
    while (true) {
        size_t end = std::min(text.find('\n'), text.size());
        auto [width, count] =
            LayOut(measure, text.substr(0, end), fontSize, bold, wrapWidth, breakWords);
        widest = std::max(widest, width);
        lines += count;
        if (end == text.size()) break;
        text.remove_prefix(end + 1);
    }
    return {widest, static_cast<float>(lines) * measure.LineHeight(fontSize, bold)};
}

int FitFontSize(const TextMeasure& measure, std::string_view text, int fontSize, int minFontSize,
                bool bold, bool wrap, glm::vec2 rect, bool breakWords) {
    // minFontSize itself isn't measured: it is the answer when each larger size fails, whether the
    // text fits at it or not.
    for (int size = fontSize; size > minFontSize; --size) {
        glm::vec2 needed = MeasureText(measure, text, size, bold, wrap ? rect.x : 0.0f, breakWords);
        if (needed.x <= rect.x && needed.y <= rect.y) return size;
    }
    // A minimum above fontSize must not enlarge the text: 20 with a minimum of 24 stays 20.
    return std::min(fontSize, minFontSize);
}

} // namespace Engine
