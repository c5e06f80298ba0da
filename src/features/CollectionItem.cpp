/*
 * Draws one cat kind in a slot and marks it reached when its index is at most the saved
 * `unlockedCat`: with 4 saved, kinds 0 to 4 are marked.
 */
#include "features/CollectionItem.h"

#include "platform/Log.h"
#include "state/GameData.h"

void CollectionItem::CloneMaterial() {
    render->material = Engine::Material();
    render->material.SetFloat("_Vertical", 0.0f);
}

void CollectionItem::LoadCollection(int32_t index, const GameConfig::Cat& cat) {
    displayer->SetText(std::to_string(index));
    render->sprite = cat.render;
    const bool reached = index <= GameData::instance().unlockedCat;
    Engine::Debug::Log(reached ? "True" : "False");
    render->material.SetFloat("_Vertical", reached ? 1.0f : 0.0f);
}
