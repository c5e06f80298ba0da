#pragma once

#include <cstdint>

#include "config/GameConfig.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// One slot of the collection book.
class CollectionItem : public Engine::Component {
  public:
    Engine::Ref<Engine::Text> displayer; // the kind's number
    Engine::Ref<Engine::Image> render;   // its picture; "_Vertical" 1 reached, 0 out of reach

    // Gives the picture a material of its own, starting out of reach, so that one slot's
    // parameter never shows on another.
    void CloneMaterial();
    void LoadCollection(int32_t index, const GameConfig::Cat& cat);
};
