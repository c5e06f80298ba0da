/*
 * Registers a builder that makes one shop cell: back, cat picture, name, lock, and a buy button
 * with coin, price and shade. It only lays the parts out and gives CatItem a Ref to each one it
 * has to change later; a press on the button goes straight to CatItem::Buy.
 */
#include "shell/CatItemTemplate.h"

#include "platform/Prefabs.h"
#include "progression/CatItem.h"
#include "shell/ScreenKit.h"

using namespace ScreenKit;

void RegisterCatItemTemplate() {
    Engine::Prefabs::Register("CatItem", [](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& cell = Node(*parent, "CatItem", At({0.5f, 0.5f}, {0, 0}, {236, 232}));
        CatItem& item = cell.AddComponent<CatItem>();
        Engine::Transform& t = cell.transform();
        Picture(t, "Back", "ui/panel", Stretch());
        // Shares of the cell's height, which follows the screen's (GridLayout::maxCellHeight):
        // the buy control takes the lower part, thumb-sized on a tall phone.
        const Place picture{{0.5f, 0.7f}, {0.5f, 0.97f}, {0.5f, 0.5f}, {0, 0}, {120, 0}};
        Engine::Image& cat = Picture(t, "Picture", "cats/cat_00", picture);
        cat.preserveAspect = true;
        item.render = Engine::Ref(&cat);
        item.displayer = Engine::Ref(
            &BestFit(Label(t, "Name", "", {{0, 0.43f}, {1, 0.7f}, {0.5f, 0.5f}, {0, 0}, {-2, 0}},
                           34, ink, Engine::TextAlign::Center, true),
                     20));
        Engine::Image& lock = Picture(t, "Locked", "ui/icon_lock", picture, {1, 1, 1, 0.9f});
        lock.preserveAspect = true;
        item.locked = Engine::Ref(&lock.gameObject());
        // The handler keeps item by reference, which relies on the button, a child of the cell,
        // not outliving the component on that cell. In a cell 232 high the button gets 0.43 * 232
        // - 8, about 92 units.
        Engine::Button& buy =
            Control(t, "Buy", "ui/button_green",
                    {{0, 0}, {1, 0.43f}, {0.5f, 0.5f}, {0, 0}, {-20, -8}}, [&item] { item.Buy(); });
        item.buyer = Engine::Ref(&buy);
        Picture(buy.transform(), "Coin", "ui/coin", At({0, 0.5f}, {32, 2}, {44, 44}));
        item.cost = Engine::Ref(
            &BestFit(Label(buy.transform(), "Cost", "", At({0.5f, 0.5f}, {24, 2}, {160, 60}), 34,
                           Engine::Colors::white, Engine::TextAlign::Center, true),
                     20));
        // Added after the coin and the price, so the translucent shade covers both.
        item.buyerLocked = Engine::Ref(
            &Picture(buy.transform(), "BuyLocked", "", Stretch(), {0.3f, 0.3f, 0.35f, 0.55f})
                 .gameObject());
        return cell;
    });
}
