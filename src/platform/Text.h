#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Graphic.h"

namespace Engine {

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// A text on the screen layer. The revision only changes when the text really changes, so
// a backend renders it again only then.
class Text : public Graphic {
  public:
    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string_view text) {
        if (text_ == text) return;
        text_.assign(text);
        ++revision_;
    }
    uint64_t revision() const { return revision_; }

    int fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    // A dark rim around the letters, in reference pixels, so light texts read on any ground.
    float outline = 0;
    Color outlineColor{0.24f, 0.15f, 0.1f, 1.0f};
    // Best fit: a text too big for its rectangle shrinks, down to minFontSize, rather than
    // spilling over what lies beside it.
    bool bestFit = false;
    int minFontSize = 24;
    // A word wider than the rectangle (a file's path) is cut across lines where each is full,
    // as the renderer cuts it, rather than shrinking the whole text to fit it.
    bool breakWords = false;

    // The size to draw at in a rectangle of this size: fontSize unless best fit shrinks it
    // until the letters and their rim fit.
    // Measured again only when the text, its sizes or the rectangle change.
    int FittedFontSize(glm::vec2 rect) const;

  private:
    std::string text_;
    uint64_t revision_ = 0;
    struct Fit {
        uint64_t revision = ~uint64_t{0};
        unsigned measure = 0;
        glm::vec2 rect{0.0f};
        int fontSize = 0;
        int minFontSize = 0;
        bool bold = false;
        bool wrap = false;
        bool breakWords = false;
        float outline = 0;
        int fitted = 0;
    };
    mutable Fit fit_;
};

} // namespace Engine
