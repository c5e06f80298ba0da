#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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
    // The price of this row's kind now (cat.GetCost(catId), its count read without a search).
    double Price() const;

  private:
    // The count's key in the preferences and where it was last found there.
    mutable std::string priceKey_;
    mutable int32_t priceKeyOf_ = 0;
    mutable size_t priceSlot_ = 0;
    // The price last written: the short-number text is made again only when it changes.
    double shownCost_ = -1;
};
