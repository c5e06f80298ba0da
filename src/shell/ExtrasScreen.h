#pragma once

namespace Engine {
class Transform;
}

// Builds the extras over the main screen: the surprise-box spinner, the achievements, the
// collection book and auto play (its managers and panels, and the mark on the menu's auto
// play control). Runs after the rest of the main screen, so its panels cover it.
void BuildExtras(Engine::Transform& root);

// Registers "CollectionItem", the template of one collection slot.
void RegisterCollectionItemTemplate();
