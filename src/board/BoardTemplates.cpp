/*
 * Builds the board's objects out of plain components and registers each builder under a name, so
 * that Engine::Prefabs can make copies below a given parent. The Make functions create the object
 * tree, set starting values and wire the references that the behaviour components follow later.
 * The two Register helpers do the same through a lambda for kinds that differ only in name, sprite
 * and numbers. Starting sprites and shown pictures are placeholders where a component sets its
 * own, as Cat does when it is placed on a space.
 */
#include "board/BoardTemplates.h"

#include <string>

#include "board/Cat.h"
#include "board/CollectorEffect.h"
#include "board/FloatingCoin.h"
#include "board/Landing.h"
#include "board/PooledEffect.h"
#include "board/Space.h"
#include "platform/HitArea.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefabs.h"
#include "platform/SpriteRenderer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;

// Space pictures use 0, so the layers run space, decoration, cat, effect. A held cat adds 2 and a
// cat in a swap move adds 1, and the gap up to kEffectOrder leaves room for both.
constexpr int kCatOrder = 20;
constexpr int kDecorationOrder = 10;
constexpr int kEffectOrder = 40;

// Hands the new renderer back so that a caller can store a reference to it, as the space's flash,
// the cat and the bursts do.
Engine::SpriteRenderer& Picture(GameObject& object, const char* sprite, glm::vec2 size, int order) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

GameObject& MakeSpace(Transform* parent) {
    GameObject& object = GameObject::Create("Space", parent);
    auto& picture = Picture(object, "board/space_0", {2.0f, 1.5f}, 0);
    object.AddComponent<Space>();
    // The flash swaps the sprite and colour of this same renderer; without the reference
    // SpaceFlash::Update returns before lighting anything.
    object.AddComponent<SpaceFlash>().picture = Engine::Ref(&picture);
    return object;
}

// The root carries behaviour and the hit area, the children only pictures. BoxLanding poses every
// child of the root, so a child added here is also squashed and has its local position overwritten
// while a box lands.
GameObject& MakeCat(Transform* parent) {
    GameObject& root = GameObject::Create("Cat", parent);
    Cat& cat = root.AddComponent<Cat>();
    CatDrag& drag = root.AddComponent<CatDrag>();
    // The two need each other: a press on the cat enables the drag, and the drag reads isDrag and
    // moves the cat.
    drag.cat = Engine::Ref(cat);
    cat.drag = Engine::Ref(drag);
    root.AddComponent<BoxLanding>();
    GameObject& picture = GameObject::Create("cat", &root.transform());
    cat.spriteRenderer = Engine::Ref(&Picture(picture, "cats/cat_00", {1.7f, 1.7f}, kCatOrder));
    GameObject& box = GameObject::Create("box", &root.transform());
    Picture(box, "board/box", {1.5f, 1.5f}, kCatOrder);
    GameObject& surprise = GameObject::Create("supriseBox", &root.transform());
    Picture(surprise, "board/surprise_box", {1.5f, 1.5f}, kCatOrder);
    cat.cat = Engine::Ref(picture);
    cat.box = Engine::Ref(box);
    cat.surpriseBox = Engine::Ref(surprise);
    auto& hit = root.AddComponent<Engine::HitArea>();
    hit.size = {1.6f, 1.6f};
    // Points at the cat's picture even while a box is showing; the three pictures start at the
    // same order, so it stands for whichever is visible.
    hit.drawOrder = cat.spriteRenderer;
    return root;
}

// The lambda copies the two pointers, not the text, so name and sprite must outlive the
// registration. String literals do; a temporary string's c_str() would not.
void RegisterDecoration(const char* name, const char* sprite, glm::vec2 at) {
    Engine::Prefabs::Register(name, [=](Transform* parent) -> GameObject& {
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetLocalPosition({at.x, at.y, 0.0f});
        Picture(object, sprite, {0.8f, 0.8f}, kDecorationOrder);
        return object;
    });
}

void RegisterBurst(const char* name, const char* sprite, float size, float lifetime) {
    Engine::Prefabs::Register(name, [=](Transform* parent) -> GameObject& {
        GameObject& object = GameObject::Create(name, parent);
        auto& effect = object.AddComponent<PooledEffect>();
        effect.picture = Engine::Ref(&Picture(object, sprite, {size, size}, kEffectOrder));
        effect.lifetime = lifetime;
        return object;
    });
}

GameObject& MakeFloatingCoin(Transform* parent) {
    GameObject& root = GameObject::Create("FloatingCoin", parent);
    // Narrower than a space at every board scale (it is scaled with the board), so a text
    // stays on its own space; wide enough that the longest amount a cat pays ("690,0K") keeps
    // a readable size on a phone's smallest board.
    root.AddComponent<Engine::RectTransform>().SetSizeDelta({220.0f, 52.0f});
    FloatingCoin& coin = root.AddComponent<FloatingCoin>();
    GameObject& icon = GameObject::Create("icon", &root.transform());
    // The icon takes the left 44 units. The amount starts at 48, leaving a gap of 4, and fills the
    // rest: 220 - 48 = 172 units.
    icon.AddComponent<Engine::RectTransform>().Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                   {44, 44});
    auto& image = icon.AddComponent<Engine::Image>();
    image.sprite = "ui/coin";
    // Keeps the rising icon from catching the pointer over the cats below it.
    image.SetRaycastTarget(false);
    GameObject& amount = GameObject::Create("amount", &root.transform());
    amount.AddComponent<Engine::RectTransform>().Set({0, 0}, {1, 1}, {0, 0.5f}, {48, 0}, {-48, 0});
    auto& text = amount.AddComponent<Engine::Text>();
    text.fontSize = 38;
    // Long amounts shrink from 38 towards 22 on a single line, since wrapping is off.
    text.bestFit = true;
    text.minFontSize = 22;
    text.bold = true;
    text.alignment = Engine::TextAlign::Left;
    text.wrap = false;
    text.outline = 4;
    coin.render = Engine::Ref(&image);
    coin.displayer = Engine::Ref(&text);
    return root;
}

GameObject& MakeCollector(Transform* parent) {
    GameObject& object = GameObject::Create("CollectorEffect", parent);
    // One above the bursts, because a merge starts its burst and this sparkle at nearly the same
    // place.
    Picture(object, "fx/exp_sparkle", {0.9f, 0.9f}, kEffectOrder + 1);
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.sprite = "fx/particle";
    particles.lifetime = 0.5f;
    particles.size = 0.35f;
    particles.count = 10;
    auto& effect = object.AddComponent<CollectorEffect>();
    // Set on each copy, so changing only the defaults in CollectorEffect.h does not alter copies
    // built here.
    effect.duration = 0.6f;
    effect.fillFrameRate = 60;
    effect.particles = Engine::Ref(&particles);
    return object;
}

} // namespace

void RegisterBoardTemplates() {
    Engine::Prefabs::Register("Space", MakeSpace);
    Engine::Prefabs::Register("Cat", MakeCat);
    RegisterDecoration("decoration_top_left", "board/deco_plant", {-0.85f, 0.55f});
    RegisterDecoration("decoration_top_right", "board/deco_lamp", {0.85f, 0.55f});
    RegisterDecoration("decoration_bottom_left", "board/deco_yarn", {-0.85f, -0.45f});
    RegisterDecoration("decoration_bottom_right", "board/deco_fishbowl", {0.85f, -0.45f});
    Engine::Prefabs::Register("FloatingCoin", MakeFloatingCoin);
    RegisterBurst("BoxEffect", "fx/box_puff", 1.8f, 0.45f);
    RegisterBurst("MergeEffect", "fx/merge_burst", 2.2f, 0.5f);
    RegisterBurst("ClickEffect", "fx/tap_ripple", 1.2f, 0.35f);
    Engine::Prefabs::Register("CollectorEffect", MakeCollector);
}
