/*
 * Builds the cat shop's rows, opens and closes its panel, and hands out a free cat after a reward
 * video. Start makes the rows from the configured cats. After that, row events bring up the
 * full-board alert or refresh the rows, and a board event for a new kind decides again whether the
 * shop button works.
 */
#include "progression/ShopManager.h"

#include "board/BoardEvents.h"
#include "board/Map.h"
#include "foundation/Audio.h"
#include "foundation/Monetization.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"

namespace {
void Play(Wenlo::AudioList key) {
    Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

void ShopManager::Start() {
    Engine::Debug::Log("Attemping load cat");
    const auto& cats = GameConfig::instance()->catData.cats;
    for (size_t i = 0; i < cats.size(); ++i) {
        Engine::GameObject& row = Engine::Prefabs::Instantiate(catItem, &content->transform());
        // The row template must carry a CatItem component, as the result is used directly.
        CatItem& item = *row.GetComponent<CatItem>();
        // The position in the configured list becomes the cat id, which also names the purchase
        // count in the preferences, so reordering the list would move saved counts to other kinds.
        item.LoadItem(static_cast<int32_t>(i), cats[i]);
        catItems.emplace_back(item);
    }
    // Has to follow the loop, because it looks through the finished rows.
    LoadShopState();
}

void ShopManager::OnEnable() {
    CatItem::onBoardFull.Add(this, &ShopManager::AlertFullBoard);
    CatItem::onBought.Add(this, &ShopManager::RefreshCat);
    BoardEvents::onNewKind.Add(this, &ShopManager::LoadShopState);
}

void ShopManager::OnDisable() {
    CatItem::onBoardFull.Remove(this, &ShopManager::AlertFullBoard);
    CatItem::onBought.Remove(this, &ShopManager::RefreshCat);
    BoardEvents::onNewKind.Remove(this, &ShopManager::LoadShopState);
}

// One unlocked kind is enough to enable the shop button; with no rows it stays disabled.
void ShopManager::LoadShopState() {
    bool any = false;
    for (const auto& item : catItems)
        any = any || item->Unlocked();
    shopBtn->interactable = any;
}

void ShopManager::OpenShop() {
    Play(Wenlo::AudioList::Btn);
    shopHandler->SetActive(true);
    // Coins may have changed while the shop was closed, so prices and buy buttons are brought up
    // to date.
    RefreshCat();
}

void ShopManager::CloseShop() {
    Play(Wenlo::AudioList::Btn);
    shopHandler->SetActive(false);
    freeGift_.Close();
}

void ShopManager::RefreshCat() {
    Engine::Debug::Log("Refresh cat");
    for (const auto& item : catItems)
        item->Refresh();
}

void ShopManager::FreeGift() {
    // Checked before the video starts, so that nobody watches one while the board has no room for
    // the cat.
    if (Map::instance->IsFullCat()) {
        Play(Wenlo::AudioList::Btn);
        FullCatAlert(true);
        return;
    }
    Wenlo::Monetization::ShowRewardVideo(freeGift_.Paying([] {
        // The shop is looked up when the reward arrives, not captured beforehand, so a missing
        // shop is skipped.
        if (ShopManager* shop = instance.get()) shop->CollectFreeGift();
    }),
                                         nullptr, nullptr);
}

void ShopManager::CollectFreeGift() {
    Play(Wenlo::AudioList::CollectCat);
    Map::instance->CreateCat(0, false, true);
    Map::instance->FlashLastDropped();
    CloseShop();
}

void ShopManager::FullCatAlert(bool active) {
    Play(Wenlo::AudioList::Btn);
    fullCatUI->SetActive(active);
}
