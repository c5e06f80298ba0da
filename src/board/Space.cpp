#include "board/Space.h"

#include <cmath>

#include "board/BoardEvents.h"
#include "board/BoardMap.h"
#include "board/BoardSurroundings.h"
#include "board/Cat.h"
#include "board/FloatingCoin.h"
#include "config/CoinFormat.h"
#include "foundation/Pool.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "state/GameData.h"

Engine::SpriteRenderer& Space::spriteRenderer() {
    if (Engine::SpriteRenderer* kept = _spriteRenderer.get()) return *kept;
    _spriteRenderer = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    return *_spriteRenderer;
}

void Space::Load(const GameConfig::MapObject& object) {
    mapObject = object;
    transform().SetLocalPosition({object.position.x, object.position.y, 0.0f});
    // Halves go to the even neighbour, as the platform's rounding does.
    spriteRenderer().sortingOrder = static_cast<int>(std::nearbyint(object.position.y));
    const auto& templates = GameConfig::instance()->decorationData.decorations;
    for (GameConfig::Decoration value : object.decorations) {
        // The template's own factory gives the copy its stored local placement.
        Engine::Prefabs::Instantiate(templates[static_cast<size_t>(value)], &transform());
    }
}

void Space::LoadState(int32_t id) {
    produceTimer -= GameConfig::instance()->valueConfig.coinProducerDelay * static_cast<float>(id);
    gameObject().SetActive(id < GameData::instance().unlockedSpace);
    spriteRenderer().sprite = mapObject.Render();
}

void Space::LoadCat(int32_t id) {
    mapId = id;
    int found = FindCat();
    if (found < 0) {
        Engine::Debug::Log("Space have no cat to load.");
        return;
    }
    CatRecord saved = GameData::instance().catDatas[static_cast<size_t>(found)];
    CreateCat(saved.catId, saved.isUnboxed, saved.isSurpriseBox);
}

int Space::FindCat() const {
    const auto& saved = GameData::instance().catDatas;
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i].mapId == mapId) return static_cast<int>(i);
    return -1;
}

void Space::CreateCat(int32_t catId, bool isUnboxed, bool isSurpriseBox) {
    Cat& made = BoardMap::current()->MakeCat();
    cat = Engine::Ref<Cat>(made);
    made.CreateCat(*this, catId, isUnboxed, isSurpriseBox);
    AddOrReplaceCat(made.data);
}

void Space::ApplyCat(Cat* newCat) {
    cat = Engine::Ref<Cat>(newCat);
    if (!newCat) {
        RemoveCat();
        return;
    }
    newCat->CreateCat(*this, newCat->data.catId, true, newCat->data.isSurpriseBox);
    AddOrReplaceCat(newCat->data);
}

namespace {

// Whether double speed runs, asked by the first space to step in a frame and kept for the
// others: the spaces step one after another, and nothing between them starts or ends it.
struct FrameSpeed {
    int64_t frame = -1;
    float factor = 1;
};
FrameSpeed frameSpeed;

ENGINE_ON_RESET(ForgetFrameSpeed) {
    frameSpeed = {};
}

float SpeedOfThisFrame() {
    const int64_t frame = Engine::Time::frameCount();
    if (frameSpeed.frame != frame) {
        const BoardSurroundings* around = BoardSurroundings::current();
        frameSpeed = {frame, around && around->DoubleSpeedRuns() ? 2.0f : 1.0f};
    }
    return frameSpeed.factor;
}

// The income is the sum over the saved cats, so it is redrawn after each change of them
// (merge, purchase, drop, move), never from a list that a merge is halfway through.
void RedrawIncome() {
    BoardEvents::onCatsChange.Invoke();
}

} // namespace

void Space::AddOrReplaceCat(const CatRecord& data) {
    Engine::Debug::Log("Attemping to add or replace cat in GameData");
    auto& saved = GameData::instance().catDatas;
    int found = FindCat();
    if (found >= 0)
        saved[static_cast<size_t>(found)] = data;
    else if (Cat* current = cat.get())
        saved.push_back(current->data);
    RedrawIncome();
}

void Space::RemoveCat() {
    Engine::Debug::Log("Attemping to remove cat in GameData");
    int found = FindCat();
    if (found < 0) {
        Engine::Debug::LogError("RemoveCat Exception!");
        return;
    }
    auto& saved = GameData::instance().catDatas;
    saved.erase(saved.begin() + found);
    RedrawIncome();
}

void Space::SetMatch(bool isMatch) {
    const auto& look =
        GameConfig::instance()->renderData.spaceRenders[static_cast<size_t>(mapObject.spaceId)];
    // Most drops leave most spaces as they were: the picture's name is not copied again.
    const std::string& sprite = isMatch ? look.hint : look.normal;
    if (std::string& shown = spriteRenderer().sprite; shown != sprite) shown = sprite;
}

void Space::ProduceCoin() {
    Cat* standing = cat.get();
    if (!standing || !standing->Unboxed()) {
        if (produceTimer > 0) produceTimer = 0;
        return;
    }
    produceTimer += Engine::Time::deltaTime() * SpeedOfThisFrame();
    const GameConfig& config = *GameConfig::instance();
    if (produceTimer < config.valueConfig.coinProduceTime) return;
    produceTimer = 0;
    PayCoin(config.catData.cats[static_cast<size_t>(standing->data.catId)].coin);
}

void Space::PayCoin(double c) {
    GameData& game = GameData::instance();
    game.SetCoin(game.coin() + c);
    // Under double speed a cat pays faster than its amount rises: the new one takes the place
    // of the last, so two never overlap.
    if (FloatingCoin* last = lastCoin_.get()) last->End(lastCoinShowing_);
    if (auto* coin = Wenlo::Pool::GetPool<FloatingCoin>(Wenlo::PoolList::Coin, true)) {
        if (c != paidAmount_) {
            paidText_ = Wenlo::String::toCurrency(c, coinFormatters);
            paidAmount_ = c;
        }
        lastCoinShowing_ = coin->Show(transform().position(), paidText_);
        lastCoin_ = Engine::Ref(coin);
    }
}
