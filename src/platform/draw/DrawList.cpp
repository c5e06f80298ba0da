/*
 * Gathers what one frame draws into lists of raw pointers. Collect empties them, walks the tree
 * from each root through Visit and then sorts sprites and canvases; IsDimmed answers by address
 * from what the last Collect found. The lists own nothing, so they serve only as long as the
 * components they point at live.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace Engine {
namespace {

template <class T> bool BySortingOrder(const T* a, const T* b) {
    return a->sortingOrder < b->sortingOrder;
}

} // namespace

void DrawList::Collect(const Scene& scene) {
    sprites.clear();
    particles.clear();
    canvases.clear();
    dimmed.clear();
    for (const Transform* root : scene.roots())
        Visit(*root);
    // Stable, so equal orders keep the order of the walk: orders 1, 0, 1 come out as the second,
    // the first, the third.
    std::stable_sort(sprites.begin(), sprites.end(), BySortingOrder<SpriteRenderer>);
    std::stable_sort(canvases.begin(), canvases.end(), BySortingOrder<Canvas>);
}

bool DrawList::IsDimmed(const Graphic& graphic) const {
    return std::find(dimmed.begin(), dimmed.end(), &graphic) != dimmed.end();
}

void DrawList::Visit(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    // Returning here leaves out the children too, so an inactive object hides its whole subtree.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        const Component* c = component.get();
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
            if (!sprite->sprite.empty()) sprites.push_back(sprite);
        } else if (auto* system = dynamic_cast<const ParticleSystem*>(c)) {
            if (system->IsAlive()) particles.push_back(system);
        } else if (auto* canvas = dynamic_cast<const Canvas*>(c)) {
            canvases.push_back(canvas);
        } else if (auto* button = dynamic_cast<const Button*>(c); button && !button->interactable) {
            // Without a target graphic, each Image on the button's own object is dimmed, but none
            // on its children.
            if (const Graphic* target = button->targetGraphic.get())
                dimmed.push_back(target);
            else
                for (const auto& other : object.components())
                    if (auto* image = dynamic_cast<const Image*>(other.get()))
                        dimmed.push_back(image);
        }
    }
    for (const Transform* child : transform.children())
        Visit(*child);
}

} // namespace Engine
