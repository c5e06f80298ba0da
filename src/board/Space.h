#pragma once

#include <cstdint>
#include <string>

#include "board/Cat.h"
#include "config/GameConfig.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "state/CatRecord.h"

class FloatingCoin;

// One numbered space of the board. It keeps the saved list of cats in step with what stands
// on it and, while it holds an unboxed cat, pays that cat's coins every production cycle.
class Space : public CatSeat {
  public:
    GameConfig::MapObject mapObject;
    float produceTimer = 0;

    Engine::SpriteRenderer& spriteRenderer();

    void Load(const GameConfig::MapObject& object);
    void LoadState(int32_t id);
    void LoadCat(int32_t id);
    void CreateCat(int32_t catId, bool isUnboxed, bool isSurpriseBox);
    glm::vec2 SeatPosition() const override { return mapObject.position; }
    void ApplyCat(Cat* newCat) override;
    void AddOrReplaceCat(const CatRecord& data) override;
    void RemoveCat() override;
    void SetMatch(bool isMatch);

    void Update() override { ProduceCoin(); }

  private:
    // Index of this space's entry in the saved list, or -1.
    int FindCat() const;
    void ProduceCoin();
    // Apart from the step that counts down to it: most frames of a space pay nothing.
    void PayCoin(double amount);

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<FloatingCoin> lastCoin_;
    uint32_t lastCoinShowing_ = 0;
    // The text of the amount paid last: a cat pays the same amount each cycle.
    double paidAmount_ = -1;
    std::string paidText_;
};
