/*
 * Builds screen elements as scene objects with a rectangle and, on top of that, a picture, text or
 * button. At and Stretch turn a position or an inset into a Place. Node makes an object from that
 * Place under a parent, and Picture, Label and Control each add their components to such an
 * object. Icon and Caption then hang a child on a finished Control, so the Control has to exist
 * first.
 */
#include "shell/ScreenKit.h"

#include <algorithm>

namespace ScreenKit {

Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Place Stretch(float inset) {
    // With the anchors on the parent's corners, size is the difference from the parent's size, so
    // it is negative: an inset of 8 gives -16, and a parent 200 wide leaves 184.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset}};
}

Engine::GameObject& Node(Engine::Transform& parent, std::string name, const Place& place) {
    Engine::GameObject& object = Engine::GameObject::Create(std::move(name), &parent);
    object.AddComponent<Engine::RectTransform>().Set(place.anchorMin, place.anchorMax, place.pivot,
                                                     place.position, place.size);
    return object;
}

Engine::Image& Picture(Engine::Transform& parent, std::string name, const std::string& sprite,
                       const Place& place, Engine::Color color) {
    Engine::Image& image = Node(parent, std::move(name), place).AddComponent<Engine::Image>();
    image.sprite = sprite;
    image.color = color;
    // Pictures take no presses, so an icon lying on a button does not catch the click meant for
    // it.
    image.SetRaycastTarget(false);
    return image;
}

// The rim is a sixteenth of the font size but at least 2: size 24 gets 2, size 48 gets 3.
Engine::Text& Label(Engine::Transform& parent, std::string name, const std::string& text,
                    const Place& place, int fontSize, Engine::Color color,
                    Engine::TextAlign alignment, bool bold) {
    Engine::Text& label = Node(parent, std::move(name), place).AddComponent<Engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.bold = bold;
    // White letters sit on bright art: a rim keeps them readable.
    if (color == Engine::Colors::white)
        label.outline = std::max(2.0f, static_cast<float>(fontSize) / 16.0f);
    return label;
}

Engine::Text& BestFit(Engine::Text& text, int minFontSize) {
    text.bestFit = true;
    text.minFontSize = minFontSize;
    return text;
}

Engine::Button& Control(Engine::Transform& parent, std::string name, const std::string& sprite,
                        const Place& place, std::function<void()> onClick) {
    Engine::GameObject& object = Node(parent, std::move(name), place);
    Engine::Image& image = object.AddComponent<Engine::Image>();
    image.sprite = sprite;
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.targetGraphic = Engine::Ref<Engine::Graphic>(image);
    button.onClick.Add(std::move(onClick));
    return button;
}

Engine::Image& Icon(Engine::Button& button, const std::string& sprite, float scale) {
    // sizeDelta equals the button's size only while its anchors are one point, as At makes them.
    glm::vec2 size = button.transform().rectTransform()->sizeDelta() * scale;
    return Picture(button.transform(), "icon", sprite, At({0.5f, 0.5f}, {0, 0}, size));
}

Engine::Text& Caption(Engine::Button& button, const std::string& text, int fontSize) {
    return Label(button.transform(), "caption", text, Stretch(8), fontSize, Engine::Colors::white,
                 Engine::TextAlign::Center, true);
}

} // namespace ScreenKit
