/*
 * Remembers the last best-fit font size together with the inputs it was measured from, and
 * measures again only when one of them differs.
 */
#include "platform/Text.h"

#include <glm/common.hpp>

#include "platform/TextMeasure.h"

namespace Engine {

int Text::FittedFontSize(glm::vec2 rect) const {
    if (!bestFit) return fontSize;
    // The measure's generation is part of the key, because another installed measure can give
    // other widths for the same text.
    Fit key{revision_,   TextMeasure::generation(),
            rect,        fontSize,
            minFontSize, bold,
            wrap,        breakWords,
            outline,     0};
    // A new text has revision 0 and the empty cache all ones, so the first call measures.
    if (key.revision != fit_.revision || key.measure != fit_.measure || key.rect != fit_.rect ||
        key.fontSize != fit_.fontSize || key.minFontSize != fit_.minFontSize ||
        key.bold != fit_.bold || key.wrap != fit_.wrap || key.breakWords != fit_.breakWords ||
        key.outline != fit_.outline) {
        // The rim is drawn around the letters: they fit what it leaves of the rectangle.
        const glm::vec2 inner = glm::max(rect - glm::vec2(2.0f * outline), glm::vec2(0.0f));
        // An outline of 3 in a 200 by 50 rectangle leaves 194 by 44 for the letters.
        key.fitted = FitFontSize(TextMeasure::Current(), text_, fontSize, minFontSize, bold, wrap,
                                 inner, breakWords);
        fit_ = key;
    }
    return fit_.fitted;
}

} // namespace Engine
