#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardMap.h"
#include "config/GameConfig.h"
#include "foundation/Singleton.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Cat;
class Space;

// The board: builds its spaces from the configuration, lays them out for the number of
// unlocked spaces, drops new cats on the first free space, and runs drops and moves.
class Map : public Wenlo::Singleton<Map>, public BoardMap {
  public:
    std::string box; // space template
    std::string cat; // cat template
    Engine::Ref<Engine::Transform> spaceBottom;
    Engine::Ref<Engine::Transform> spaceHolder;
    std::vector<Engine::Ref<Space>> spaces;
    Engine::Ref<Space> lastDropped;
    int32_t runningCatMoves = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    GameConfig::Filter RefreshMapSize(bool skipAnimation);
    void RestartProduction();
    void CreateCat(int32_t catId, bool isUnboxed, bool isSurpriseBox);
    // Lights up the space that the last new cat or box went to.
    void FlashLastDropped();
    bool IsFullCat() const;
    bool catMoveRunning() const { return runningCatMoves > 0; }

    void FindDraggableCat(const Cat& dragged);
    void ResetDraggableCat();
    // The drop step: merge, swap, move or send home.
    void TrySwap(Cat& dropped);
    // A move sequence carrying cat (or, with none, only emptying newSpace) to newSpace.
    Engine::Coroutine SwapCat(Engine::Ref<Cat> moving, Engine::Ref<Space> newSpace);

    // What the board's pieces ask (BoardMap).
    Cat& MakeCat() override;
    GameConfig::Filter Layout() override { return RefreshMapSize(true); }
    bool MovesRunning() const override { return catMoveRunning(); }
    void DragStarted(const Cat& dragged) override { FindDraggableCat(dragged); }
    void Dropped(Cat& dropped) override;

  private:
    void Init();
    size_t reachableSpaces() const;
};
