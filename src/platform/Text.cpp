#include "platform/Text.h"

#include "platform/TextMeasure.h"

namespace Engine {

int Text::FittedFontSize(glm::vec2 rect) const {
    if (!bestFit) return fontSize;
    Fit key{
        revision_, TextMeasure::generation(), rect, fontSize, minFontSize, bold, wrap, breakWords,
        0};
    if (key.revision != fit_.revision || key.measure != fit_.measure || key.rect != fit_.rect ||
        key.fontSize != fit_.fontSize || key.minFontSize != fit_.minFontSize ||
        key.bold != fit_.bold || key.wrap != fit_.wrap || key.breakWords != fit_.breakWords) {
        key.fitted = FitFontSize(TextMeasure::Current(), text_, fontSize, minFontSize, bold, wrap,
                                 rect, breakWords);
        fit_ = key;
    }
    return fit_.fitted;
}

} // namespace Engine
