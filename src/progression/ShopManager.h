#pragma once

#include <string>
#include <vector>

#include "foundation/RewardOffer.h"
#include "foundation/Singleton.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "progression/CatItem.h"

// The cat shop: one row per cat kind, prices that rise per purchase, and a free gift.
class ShopManager : public Wenlo::Singleton<ShopManager> {
  public:
    Engine::Ref<Engine::GameObject> shopHandler;
    Engine::Ref<Engine::GameObject> fullCatUI;
    Engine::Ref<Engine::RectTransform> content;
    std::string catItem; // row template
    Engine::Ref<Engine::Button> shopBtn;
    std::vector<Engine::Ref<CatItem>> catItems;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadShopState();
    void OpenShop();
    void CloseShop();
    void RefreshCat();
    void FreeGift();
    // What the free gift's video pays once it has been watched to the end.
    void CollectFreeGift();
    void FullCatAlert(bool active);

  private:
    void AlertFullBoard() { FullCatAlert(true); }

    // The free gift of the shop on screen; closing the shop withdraws it.
    Wenlo::RewardOffer freeGift_;
};
