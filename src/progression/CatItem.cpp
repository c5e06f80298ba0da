/*
 * Fills a shop row from its cat kind, redraws it as unlocks, coins and purchase counts change, and
 * carries out a purchase. LoadItem has to come first, since the other methods read the kind and id
 * it stores. A purchase reports through static events that the rows share, so one listener hears
 * them all.
 */
#include "progression/CatItem.h"

#include "board/Map.h"
#include "config/CoinFormat.h"
#include "foundation/Audio.h"
#include "foundation/PlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

ENGINE_ON_RESET(ForgetShopRowListeners) {
    CatItem::onBoardFull.Clear();
    CatItem::onBought.Clear();
}

void CatItem::LoadItem(int32_t id, const GameConfig::Cat& kind) {
    cat = kind;
    catId = id;
    LoadState();
}

bool CatItem::Unlocked() const {
    return GameData::instance().unlockedCat >= cat.catRequire;
}

void CatItem::LoadState() {
    Engine::Debug::Log("LOAD STATE");
    bool open = Unlocked();
    locked->SetActive(!open);
    buyerLocked->SetActive(!open);
    Engine::Image& picture = *render; // each handle looked at once: rows refresh by the dozen
    picture.SetEnabled(open);
    buyer->SetEnabled(open);
    if (picture.sprite != cat.render) picture.sprite = cat.render;
    displayer->SetText(open ? cat.name : GameConfig::instance()->stringConfig.catLockedName);
    Engine::Text& costText = *cost;
    // An empty label is filled even when the price equals the one last written.
    if (const double price = Price(); price != shownCost_ || costText.text().empty()) {
        costText.SetText(Wenlo::String::toCurrency(price, coinFormatters));
        shownCost_ = price;
    }
}

void CatItem::Refresh() {
    LoadState(); // the price it shows is the price now
    // LoadState has just brought shownCost_ up to date, so the price needs no second lookup.
    buyer->interactable = GameData::instance().coin() >= shownCost_;
}

double CatItem::Price() const {
    // The empty check covers the first call for id 0, which priceKeyOf_ already equals.
    if (priceKey_.empty() || priceKeyOf_ != catId) {
        priceKey_ = std::to_string(catId);
        priceKeyOf_ = catId;
    }
    return cat.PriceAfter(Wenlo::PlayerPrefs::GetInt(priceKey_, 0, priceSlot_));
}

void CatItem::Buy() {
    if (Map::instance->IsFullCat()) {
        onBoardFull.Invoke();
        return;
    }
    GameData& game = GameData::instance();
    if (game.coin() < Price()) return;
    Engine::Debug::Log("Buyed cat, attemping to place cat.");
    Map::instance->CreateCat(catId, false, false);
    Map::instance->FlashLastDropped();
    // Price() is worked out afresh here, so the coins must go before IncreaseCost raises the
    // count, or the player would pay the next cat's price.
    game.SetCoin(game.coin() - Price());
    cat.IncreaseCost(catId);
    // Raised after the coins and the count have changed, so that refreshed rows show the new
    // state.
    onBought.Invoke();
    AchievementData& progress = AchievementData::instance();
    progress.SetBuyCatProgress(progress.buyCatProgress() + 1);
    Wenlo::Audio::Play(Wenlo::AudioList::BuyItem, Wenlo::AudioCategory::SoundEffect);
}
