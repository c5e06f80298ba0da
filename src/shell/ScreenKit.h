#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// Small helpers that build screen elements for the scene builders.
namespace ScreenKit {

struct Place {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

// A point anchor at `anchor` of the parent, the element's centre `position` away from it.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// Stretched over the parent, inset by `inset` on every side.
Place Stretch(float inset = 0.0f);

Engine::GameObject& Node(Engine::Transform& parent, std::string name, const Place& place);
Engine::Image& Picture(Engine::Transform& parent, std::string name, const std::string& sprite,
                       const Place& place, Engine::Color color = Engine::Colors::white);
Engine::Text& Label(Engine::Transform& parent, std::string name, const std::string& text,
                    const Place& place, int fontSize, Engine::Color color,
                    Engine::TextAlign alignment = Engine::TextAlign::Center, bool bold = false);
// The text shrinks to its rectangle, down to minFontSize, when its words do not fit.
Engine::Text& BestFit(Engine::Text& text, int minFontSize);
// A button drawn with `sprite`, optionally with an icon or a caption on it.
Engine::Button& Control(Engine::Transform& parent, std::string name, const std::string& sprite,
                        const Place& place, std::function<void()> onClick);
Engine::Image& Icon(Engine::Button& button, const std::string& sprite, float scale = 0.62f);
Engine::Text& Caption(Engine::Button& button, const std::string& text, int fontSize);

// 12 CSS pixels on a phone 390 pixels wide, the least a text may be drawn at.
inline constexpr int kReadableSize = 34;

inline constexpr Engine::Color ink{0.25f, 0.16f, 0.12f, 1.0f};
inline constexpr Engine::Color cream{1.0f, 0.97f, 0.9f, 1.0f};
inline constexpr Engine::Color dim{0.05f, 0.03f, 0.08f, 0.62f};

} // namespace ScreenKit
