/*
 * Builds the board's spaces, places new cats and settles what a drop does. Start loads the spaces
 * before it sizes the board and starts production, because the full-board test reads them. A drop
 * arrives through Dropped and ends in TrySwap, which merges at once or starts SwapCat moves that
 * change the seats when they finish. The spaces list follows the configured order, so a space's
 * index is its map id and the unlocked spaces are the first ones.
 */
#include "board/Map.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/Cat.h"
#include "board/Landing.h"
#include "board/Space.h"
#include "foundation/Audio.h"
#include "platform/Prefabs.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "state/GameData.h"

void Map::Start() {
    Init();
    RefreshMapSize(true);
    RestartProduction();
}

void Map::OnEnable() {
    BoardMap::SetCurrent(this);
}

void Map::OnDisable() {
    // Another map may have become current before this one is disabled; its registration must stay.
    if (BoardMap::current() == this) BoardMap::SetCurrent(nullptr);
}

Cat& Map::MakeCat() {
    return *Engine::Prefabs::Instantiate(cat, spaceHolder.get()).GetComponent<Cat>();
}

void Map::Dropped(Cat& dropped) {
    TrySwap(dropped);
    // Runs after the drop, which may have disposed of the cat, so nothing here may use dropped any
    // more.
    ResetDraggableCat();
}

void Map::Init() {
    const auto& objects = GameConfig::instance()->mapData.mapObjects;
    for (size_t mapId = 0; mapId < objects.size(); ++mapId) {
        Engine::GameObject& copy = Engine::Prefabs::Instantiate(box, spaceHolder.get());
        copy.SetName(Wenlo::String::format("[{0}] [{1}]", objects[mapId].position.x,
                                           objects[mapId].position.y));
        Space& space = *copy.GetComponent<Space>();
        space.Load(objects[mapId]);
        space.LoadCat(static_cast<int32_t>(mapId));
        space.LoadState(static_cast<int32_t>(mapId));
        spaces.emplace_back(space);
    }
}

GameConfig::Filter Map::RefreshMapSize(bool skipAnimation) {
    GameConfig::Filter chosen;
    const int32_t unlocked = GameData::instance().unlockedSpace;
    // Takes the highest threshold not above the unlocked count: with thresholds 4, 6 and 9 and 7
    // spaces unlocked, 6 is chosen. If none fits, the default Filter is applied.
    for (const GameConfig::Filter& f : GameConfig::instance()->mapFilter.filters)
        if (chosen.filter < f.filter && f.filter <= unlocked) chosen = f;

    Engine::Transform& holder = *spaceHolder;
    Engine::Transform& bottom = *spaceBottom;
    if (skipAnimation) {
        holder.SetLocalScale({chosen.size.x, chosen.size.y, 0.0f});
        holder.SetLocalPosition({chosen.x, chosen.y, holder.localPosition().z});
        bottom.SetLocalScale({bottom.localScale().x, chosen.spaceScale, bottom.localScale().z});
    } else {
        const auto& values = GameConfig::instance()->valueConfig;
        // The settings are speeds while the tween takes a duration, hence the inverse: a speed of
        // 2 gives 0.5. A speed must not be 0.
        Engine::Tween::ScaleY(bottom, chosen.spaceScale, 1.0f / values.mapScaleSpeed);
        Engine::Tween::Scale(holder, {chosen.size.x, chosen.size.y, 0.0f},
                             1.0f / values.mapScaleSpeed);
        Engine::Tween::LocalMove(holder, {chosen.x, chosen.y, holder.localPosition().z},
                                 1.0f / values.mapMoveSpeed, false);
    }
    return chosen;
}

void Map::RestartProduction() {
    BoardEvents::onProductionRestart.Invoke(IsFullCat());
}

size_t Map::reachableSpaces() const {
    // Raised to 0 before the cast, since a negative count would become a huge unsigned one. The
    // second limit keeps the loops inside the list when more is unlocked than exists.
    int32_t unlocked = std::max(GameData::instance().unlockedSpace, 0);
    return std::min(static_cast<size_t>(unlocked), spaces.size());
}

// Fills the first free unlocked space in list order. On a full board no cat is made and
// lastDropped keeps its old value.
void Map::CreateCat(int32_t catId, bool isUnboxed, bool isSurpriseBox) {
    const size_t n = reachableSpaces();
    for (size_t i = 0; i < n; ++i) {
        Space& space = *spaces[i];
        if (space.cat) continue;
        space.CreateCat(catId, isUnboxed, isSurpriseBox);
        if (auto* landing = space.cat->GetComponent<BoxLanding>()) landing->Play();
        lastDropped = Engine::Ref(&space);
        break;
    }
    // Comes after the loop so that the full-board test counts the new cat.
    RestartProduction();
}

void Map::FlashLastDropped() {
    Space* space = lastDropped.get();
    auto* flash = space ? space->GetComponent<SpaceFlash>() : nullptr;
    if (!flash) return;
    const auto& looks = GameConfig::instance()->renderData.spaceRenders;
    auto kind = static_cast<size_t>(space->mapObject.spaceId);
    // A negative spaceId turns into a very large index in the cast, so this one test refuses it
    // too.
    if (kind < looks.size()) flash->Play(looks[kind].hint);
}

// With no space unlocked this answers true, as there is nowhere to put a cat.
bool Map::IsFullCat() const {
    const size_t n = reachableSpaces();
    for (size_t i = 0; i < n; ++i)
        if (!spaces[i]->cat) return false;
    return true;
}

// Marks the spaces whose cat could merge by kind; closed boxes and the dragged cat's own space
// stay unmarked.
void Map::FindDraggableCat(const Cat& dragged) {
    for (const auto& ref : spaces) {
        Space& s = *ref;
        Cat* standing = s.cat.get();
        if (&s != dragged.space.get() && standing && standing->Unboxed() &&
            standing->data.catId == dragged.data.catId)
            s.SetMatch(true);
    }
}

void Map::ResetDraggableCat() {
    for (const auto& ref : spaces)
        ref->SetMatch(false);
}

void Map::TrySwap(Cat& dropped) {
    const GameConfig& config = *GameConfig::instance();
    Space& origin = static_cast<Space&>(*dropped.space); // every seat is one of the spaces
    glm::vec3 at = dropped.transform().position();
    Space* target = nullptr;
    float radius = 0;
    bool laidOut = false;
    for (const auto& ref : spaces) {
        Space& s = *ref;
        if (s.mapId == origin.mapId || !s.gameObject().activeInHierarchy()) continue;
        // A closed box can be neither merged with nor swapped, so its space is no target; an empty
        // space is.
        if (Cat* standing = s.cat.get(); standing && !standing->Unboxed()) continue;
        // Done once, before the first space's position is read, so the positions and the radius
        // belong to the same finished layout. With swapRadius 1 and a size of 0.8 x 0.6 the radius
        // is 0.7.
        if (!laidOut) {
            glm::vec2 size = RefreshMapSize(true).size;
            radius = config.valueConfig.swapRadius * (size.x + size.y) * 0.5f;
            laidOut = true;
        }
        glm::vec3 world = s.transform().position();
        float dx = at.x - world.x, dy = at.y - (world.y + config.valueConfig.spaceDropOffset);
        // Comparing squares avoids a root. The search stops at the first space in list order that
        // lies within the radius.
        if (dx * dx + dy * dy < radius * radius) {
            target = &s;
            break;
        }
    }
    if (!target) {
        // Dropped near no usable space, the cat glides back to its own.
        StartCoroutine(SwapCat(Engine::Ref<Cat>(dropped), Engine::Ref<Space>(origin)));
        return;
    }
    Cat* other = target->cat.get();
    // The highest kind has nothing to become: with 10 kinds, 9 + 1 < 10 fails, so two cats of kind
    // 9 trade places instead.
    if (other && other->data.catId == dropped.data.catId &&
        other->data.catId + 1 < static_cast<int32_t>(config.catData.cats.size())) {
        other->Evolve();
        dropped.Dispose();
        // Passes false without a search, because the merge has just emptied the origin.
        BoardEvents::onProductionRestart.Invoke(false);
        BoardEvents::onExperienceChange.Invoke();
        return;
    }
    // Each cat goes to the other's space. If the target was empty, other is null and the second
    // call only clears the origin.
    StartCoroutine(SwapCat(Engine::Ref<Cat>(dropped), Engine::Ref<Space>(*target)));
    StartCoroutine(SwapCat(Engine::Ref<Cat>(other), Engine::Ref<Space>(origin)));
    Wenlo::Audio::Play(Wenlo::AudioList::FailedMove, Wenlo::AudioCategory::SoundEffect);
}

// The references are kept by value in the coroutine and tested again after the waits, since a cat
// or space may be gone by then.
Engine::Coroutine Map::SwapCat(Engine::Ref<Cat> moving, Engine::Ref<Space> newSpace) {
    Space* target = newSpace.get();
    if (!target) co_return;
    if (!moving) {
        target->cat.reset();
        target->RemoveCat();
        co_return;
    }
    const GameConfig& config = *GameConfig::instance();
    ++runningCatMoves;
    moving->spriteRenderer->sortingOrder += 1;
    float t = 0;
    glm::vec3 start = moving->transform().position();
    // This is a world position, so the offset is multiplied by the cat's world scale;
    // Cat::CreateCat adds it unscaled because it works in local space.
    glm::vec3 end =
        target->transform().position() +
        glm::vec3(0.0f, config.valueConfig.catOffset * moving->transform().lossyScale().y, 0.0f);
    // A move lasts distance / swapSpeed, so 3 at speed 6 takes half a second. The clamp bounds
    // that time, and a positive minDist keeps a drop right on the spot from dividing by zero.
    float distance = std::clamp(glm::distance(start, target->transform().position()),
                                config.catData.minDist, config.catData.maxDist);
    while (t < 1.0f) {
        t = t + Engine::Time::deltaTime() / distance * config.catData.swapSpeed;
        if (Cat* cat = moving.get())
            cat->transform().SetPosition(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::WaitForEndOfFrame{};
    }
    if (Cat* cat = moving.get()) {
        // The seat takes the cat only on arrival; until then the spaces still hold their earlier
        // cats.
        if (Space* seat = newSpace.get()) seat->ApplyCat(cat);
        cat->spriteRenderer->sortingOrder -= 1;
    }
    // Stands outside the check so that a cat destroyed on its way still lowers the count.
    --runningCatMoves;
}
