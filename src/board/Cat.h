#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "state/CatRecord.h"

class Cat;
class CatDrag;

// The place a cat stands on, as the cat sees it: the board's Space. It keeps the saved list of
// cats in step with what stands on it.
class CatSeat : public Engine::Component {
  public:
    int32_t mapId = 0;
    Engine::Ref<Cat> cat;

    // Where a cat stands on it, in the board's local space.
    virtual glm::vec2 SeatPosition() const = 0;
    // Seats an existing cat here as an unboxed cat; with none, empties the record.
    virtual void ApplyCat(Cat* newCat) = 0;
    virtual void AddOrReplaceCat(const CatRecord& data) = 0;
    virtual void RemoveCat() = 0;
};

// Whatever stands on a space: an ordinary box, a surprise box, or an unboxed cat.
class Cat : public Engine::Component {
  public:
    using Data = CatRecord;

    Engine::Ref<Engine::GameObject> cat;         // picture of an unboxed cat
    Engine::Ref<Engine::GameObject> box;         // picture of an ordinary box
    Engine::Ref<Engine::GameObject> surpriseBox; // picture of a surprise box
    Engine::Ref<CatSeat> space;
    Data data;
    bool isDrag = false;
    glm::vec3 previous{0.0f};
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<CatDrag> drag; // moves it while it is held

    bool Unboxed() const { return data.isUnboxed; }

    // Sets the cat up on a space (record, looks, position); the caller records it.
    void CreateCat(CatSeat& onSpace, int32_t catId, bool isUnboxed, bool isSurpriseBox);
    void RefreshCatRender();
    void Unbox();
    // Opens any box, a surprise box included, as an ordinary cat of the kind it holds.
    void ForceUnbox();
    void OpenSurpriseBox();
    void Evolve();
    void Dispose();
    void TrySwap();

    void OnMouseDown() override;
    void OnMouseUp() override;

  private:
    void ApplyBox();
};

// Moves its cat with the pointer while the cat is held; otherwise it leaves the frame's steps,
// so that a board of cats at rest takes no step per cat.
class CatDrag : public Engine::Component {
  public:
    Engine::Ref<Cat> cat;

    void Update() override;
};
