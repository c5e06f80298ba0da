#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    Text() { raycastTarget = false; }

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

  private:
    std::string text_;
    uint64_t revision_ = 0;
};

} // namespace Engine
