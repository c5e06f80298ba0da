#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace Engine {

// Measures lines of text, so that a text can shrink to fit its rectangle. The backend that
// draws texts installs its own; without one a fixed-width estimate stands in, which keeps
// headless runs deterministic. Sizes are font sizes in the text's own units.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual float LineWidth(std::string_view line, int fontSize, bool bold) const = 0;
    virtual float LineHeight(int fontSize, bool bold) const = 0;

    static const TextMeasure& Current();
    // Null goes back to the estimate. Each change counts up generation(), so fitted sizes
    // measured with the old one are measured again.
    static void Use(const TextMeasure* measure);
    static unsigned generation();
};

// Every character 0.55 em wide, lines 1.2 em apart: the estimate, also for tests.
class EstimatedTextMeasure : public TextMeasure {
  public:
    float LineWidth(std::string_view line, int fontSize, bool bold) const override;
    float LineHeight(int fontSize, bool bold) const override;
};

// The size of a text laid out with line breaks at spaces within wrapWidth (0: only at the
// text's own line breaks). A word wider than wrapWidth stands on a line of its own, or with
// breakWords is cut where each line is full.
glm::vec2 MeasureText(const TextMeasure& measure, std::string_view text, int fontSize, bool bold,
                      float wrapWidth, bool breakWords = false);

// The largest size from fontSize down to minFontSize at which the text fits the rectangle
// (without breaking a word, unless breakWords); minFontSize when none does.
int FitFontSize(const TextMeasure& measure, std::string_view text, int fontSize, int minFontSize,
                bool bold, bool wrap, glm::vec2 rect, bool breakWords = false);

} // namespace Engine
