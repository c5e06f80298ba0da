#include "shell/CatItemTemplate.h"

#include "platform/Prefabs.h"
#include "progression/CatItem.h"
#include "shell/ScreenKit.h"

using namespace ScreenKit;

void RegisterCatItemTemplate() {
    Engine::Prefabs::Register("CatItem", [](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& cell = Node(*parent, "CatItem", At({0.5f, 0.5f}, {0, 0}, {220, 228}));
        CatItem& item = cell.AddComponent<CatItem>();
        Engine::Transform& t = cell.transform();
        Picture(t, "Back", "ui/panel", Stretch());
        item.render =
            Engine::Ref(&Picture(t, "Picture", "cats/cat_00", At({0.5f, 1}, {0, -70}, {120, 120})));
        item.displayer =
            Engine::Ref(&BestFit(Label(t, "Name", "", At({0.5f, 0}, {0, 92}, {208, 40}), 22, ink,
                                       Engine::TextAlign::Center, true),
                                 14));
        item.locked = Engine::Ref(&Picture(t, "Locked", "ui/icon_lock",
                                           At({0.5f, 1}, {0, -70}, {90, 90}), {1, 1, 1, 0.9f})
                                       .gameObject());
        Engine::Button& buy = Control(t, "Buy", "ui/button_green",
                                      At({0.5f, 0}, {0, 38}, {196, 64}), [&item] { item.Buy(); });
        item.buyer = Engine::Ref(&buy);
        Picture(buy.transform(), "Coin", "ui/coin", At({0, 0.5f}, {30, 2}, {36, 36}));
        item.cost = Engine::Ref(
            &BestFit(Label(buy.transform(), "Cost", "", At({0.5f, 0.5f}, {18, 2}, {140, 50}), 26,
                           Engine::Colors::white, Engine::TextAlign::Center, true),
                     16));
        item.buyerLocked = Engine::Ref(
            &Picture(buy.transform(), "BuyLocked", "", Stretch(), {0.3f, 0.3f, 0.35f, 0.55f})
                 .gameObject());
        return cell;
    });
}
