#pragma once

#include <cstdint>

#include "config/GameConfig.h"
#include "platform/Button.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// One row of the cat shop. It tells the shop around it what a press did through its events.
class CatItem : public Engine::Component {
  public:
    // A purchase was refused, the board being full: the shop shows its alert.
    static inline Engine::Event<void()> onBoardFull;
    // A cat was bought: every row's price and control follow the coins left.
    static inline Engine::Event<void()> onBought;

    Engine::Ref<Engine::Image> render;
    Engine::Ref<Engine::Text> displayer;
    Engine::Ref<Engine::Text> cost;
    Engine::Ref<Engine::Button> buyer;
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::GameObject> buyerLocked;
    GameConfig::Cat cat;
    int32_t catId = 0;

    void LoadItem(int32_t id, const GameConfig::Cat& kind);
    bool Unlocked() const;
    void LoadState();
    // Redraws the row, then lets the player buy when the coins are enough.
    void Refresh();
    void Buy();

  private:
    // The price last written: the short-number text is made again only when it changes.
    double shownCost_ = -1;
};
