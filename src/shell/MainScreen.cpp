/*
 * Builds the main screen in code: managers on objects of their own, a canvas for controls and
 * panels, and a second canvas above it for the toast. BuildMainScreen creates the managers first
 * and hands UI, ShopManager and DoubleSpeed to the builders, which store references to the texts,
 * bars and panels in their fields. Control comes back through click handlers, which reach a
 * manager by its static instance or a captured reference. Order matters: the tap control must
 * exist before the menu and the first-run hint look it up by name, and later children of the root
 * lie over earlier ones.
 */
#include "shell/MainScreen.h"

#include "board/Map.h"
#include "features/AchievementManager.h"
#include "features/CatCollection.h"
#include "features/DoubleSpeed.h"
#include "features/OfflineRewards.h"
#include "foundation/AdMob.h"
#include "foundation/Audio.h"
#include "foundation/Pool.h"
#include "foundation/VideoAds.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GridLayout.h"
#include "platform/MissingName.h"
#include "platform/Prefabs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "progression/BoxProduction.h"
#include "progression/Levels.h"
#include "progression/ShopManager.h"
#include "shell/BG.h"
#include "shell/CatItemTemplate.h"
#include "shell/DesktopKeys.h"
#include "shell/ExtrasScreen.h"
#include "shell/FirstRunHint.h"
#include "shell/MenuStripLayout.h"
#include "shell/NotifyMe.h"
#include "shell/PanelStack.h"
#include "shell/PopupKit.h"
#include "shell/RoomBackdrop.h"
#include "shell/SaveNoticePanel.h"
#include "shell/SaveTransfer.h"
#include "shell/ScreenKit.h"
#include "shell/ShowLinkGame.h"
#include "shell/TapFeedback.h"
#include "shell/Toast.h"
#include "shell/UI.h"

using namespace ScreenKit;

namespace {

constexpr Engine::Color kGold{1.0f, 0.86f, 0.35f, 1.0f};
constexpr Engine::Color kShadowText{0.32f, 0.2f, 0.14f, 1.0f};
// Pop-ups that may open together share one size: the newer covers the older whole, so no
// control of the one behind shows beside it, inviting a click that cannot land.
constexpr glm::vec2 kPopupSize{860, 1060};
// Seconds of game time in which the offline panel, just shown, takes no press.
constexpr float kOfflinePressGuard = 0.5f;
constexpr int kMenuLabelSize = kReadableSize;

// Looked up again at each press, so the click handlers need to capture nothing. The screen must
// exist by the time a control can be pressed.
UI* ui() {
    return UI::instance.get();
}
ShopManager* shop() {
    return ShopManager::instance.get();
}

// Registers a builder, not an object: the looping music source is made when the template is asked
// for, under the parent passed in then.
void RegisterMusicTemplate() {
    Engine::Prefabs::Register(
        "BackgroundMusic", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("BackgroundMusic", parent);
            auto& source = object.AddComponent<Engine::AudioSource>();
            source.clip = "music";
            source.loop = true;
            source.playOnAwake = true;
            source.volume = 0.6f;
            return object;
        });
}

} // namespace

// The control that closes its pop-up, also for Esc.
Engine::Button& Closes(Engine::Button& control) {
    // The marker component is all this adds; the control's own click handler stays as it was.
    // Returning the control lets the call sit inside Caption.
    control.gameObject().AddComponent<ClosesPanel>();
    return control;
}

namespace {

// Returns the bar, which the double-speed countdown joins.
Engine::Transform& BuildTopBar(Engine::Transform& root, UI& screen) {
    // Anchored to both top corners with no extra width, the bar spans a screen of whatever width
    // at a height of 230. The coins hang from its left edge and the level from its right, so a
    // wider screen only widens the gap between them.
    Engine::Transform& bar =
        Picture(root, "TopBar", "ui/topbar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 230}})
            .transform();
    Picture(bar, "CoinIcon", "ui/coin", At({0, 0.5f}, {80, 30}, {96, 96}));
    Engine::Text& coins =
        Label(bar, "CoinText", "0,0", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, 34}, {380, 80}}, 64,
              kShadowText, Engine::TextAlign::Left, true);
    // A list, because coins are shown in two places: BuildShop adds the text of its own panel.
    screen.coinDisplayers.emplace_back(coins);
    screen.produceCoinDisplayer = Engine::Ref(
        &Label(bar, "IncomeText", "", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, -30}, {380, 50}}, 36,
               kShadowText, Engine::TextAlign::Left));

    Engine::Image& star =
        Picture(bar, "LevelStar", "ui/icon_level", At({1, 0.5f}, {-110, 20}, {150, 150}));
    screen.expCollectorPoint = Engine::Ref(star.transform().rectTransform());
    screen.levelDisplayer =
        Engine::Ref(&Label(star.transform(), "LevelText", "1", Stretch(), 52, Engine::Colors::white,
                           Engine::TextAlign::Center, true));
    Engine::Transform& track =
        Picture(bar, "ExpBar", "ui/bar_back", At({1, 0.5f}, {-420, 10}, {400, 56})).transform();
    // Progress is drawn as a share of the picture's width, without resizing it: 0 draws nothing,
    // 0.5 draws half. It starts empty until the screen sets it.
    Engine::Image& fill = Picture(track, "ExpFill", "ui/bar_fill", Stretch(6));
    fill.fillMethod = Engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    screen.experienceFiller = Engine::Ref(&fill);
    screen.experienceDisplayer =
        Engine::Ref(&Label(track, "ExpText", "", Stretch(), 34, Engine::Colors::white,
                           Engine::TextAlign::Center, true));
    return bar;
}

// Makes the production bar and the tap control. It must run before BuildBottomControls and
// BuildFirstRunHint, which both find TapButton by its name in the scene.
void BuildProduction(Engine::Transform& root, UI& screen) {
    Engine::Transform& track =
        Picture(root, "ProduceBar", "ui/bar_back", At({0.5f, 0}, {0, 480}, {720, 70})).transform();
    Engine::Image& fill = Picture(track, "ProduceFill", "ui/bar_fill", Stretch(7), kGold);
    fill.fillMethod = Engine::Image::FillMethod::Horizontal;
    screen.progressFiller = Engine::Ref(&fill);
    Engine::Image& full =
        Picture(track, "FullMarker", "ui/bar_back", Stretch(), {0.85f, 0.32f, 0.3f, 1.0f});
    // Only the image is switched off; its object stays active. Once enabled it covers the fill,
    // while the text, made after it, stays readable on top.
    full.SetEnabled(false);
    screen.progressFullDisplayer = Engine::Ref(&full);
    screen.progressDisplayer =
        Engine::Ref(&Label(track, "ProduceText", "", Stretch(), 40, Engine::Colors::white,
                           Engine::TextAlign::Center, true));
    Engine::Button& tap = Control(root, "TapButton", "ui/circle",
                                  At({0.5f, 0}, {0, 250}, {260, 260}), [] { ui()->Tap(); });
    Icon(tap, "board/box", 0.66f);
    // Over the box picture, so the player sees each tap land.
    Engine::Image& ripple = Picture(tap.transform(), "TapRipple", "fx/tap_ripple",
                                    At({0.5f, 0.5f}, {0, 0}, {320, 320}), kGold);
    // Inactive at the start, so no ripple shows before the first tap. At 320 across it reaches 30
    // units past each side of the 260-wide button, where a finger does not hide it.
    ripple.gameObject().SetActive(false);
    TapFeedback& feedback = tap.gameObject().AddComponent<TapFeedback>();
    feedback.ripple = Engine::Ref(&ripple);
    // A second listener beside the one that calls Tap. The feedback component is added to the
    // finished button, so it does not exist yet when Control is given its handler.
    tap.onClick.Add([feedback = Engine::Ref(&feedback)] {
        // A tap that the board refuses (while cats move) gets no answer either.
        if (feedback && !Map::instance->catMoveRunning()) feedback->Play();
    });
}

// Makes the shop and menu controls and the menu panel itself. The menu control only calls
// NavClick; the panel moves when the animator's Showing value changes, so opening and closing
// share one piece of code.
void BuildBottomControls(Engine::Transform& root, UI& screen, ShopManager& shopManager,
                         DoubleSpeed& bonus) {
    Engine::Button& shopButton =
        Control(root, "ShopButton", "ui/button_blue", At({0, 0}, {170, 250}, {250, 200}),
                [] { shop()->OpenShop(); });
    Icon(shopButton, "ui/icon_shop", 0.55f);
    Label(shopButton.transform(), "ShopLabel", "Shop", At({0.5f, 0}, {0, 14}, {240, 50}), 34,
          Engine::Colors::white, Engine::TextAlign::Center, true);
    shopManager.shopBtn = Engine::Ref(&shopButton);

    Engine::Button& menu = Control(root, "MenuButton", "ui/button",
                                   At({1, 0}, {-170, 250}, {250, 200}), [] { ui()->NavClick(); });
    Icon(menu, "ui/icon_menu", 0.55f);
    Label(menu.transform(), "MenuLabel", "Menu", At({0.5f, 0}, {0, 14}, {240, 50}), 34,
          Engine::Colors::white, Engine::TextAlign::Center, true);

    // One entry of the menu. The name becomes the name of the scene object and also starts that of
    // its label, as in ShareButton and ShareButtonLabel.
    struct Entry {
        const char* name;
        const char* icon;
        const char* label;
        std::function<void()> click;
    };
    // The order here is the order of places in the menu, since the index picks each centre. A new
    // row needs no other layout change: the panel's size, its rise and the centres all come from
    // the count.
    const Entry entries[] = {
        {"SettingsButton", "ui/icon_settings", "Settings", [] { ui()->Setting(true); }},
        {"AchievementsButton", "ui/icon_achievements", "Awards",
         [] { AchievementManager::instance->OpenAchievements(); }},
        {"CollectionButton", "ui/icon_collection", "Cats", [] { CatCollection::instance->Show(); }},
        {"AutoPlayButton", "ui/icon_autoplay", "Auto",
         [] {
             ui()->ToggleAutoPlay();
             ui()->BtnClickSound();
         }},
        {"DoubleSpeedButton", "ui/icon_double_speed", "2x speed",
         [] {
             ui()->BtnClickSound();
             DoubleSpeed::instance->StartDoubleSpeed();
         }},
        {"ShareButton", "ui/icon_share", "Share", [] { ui()->CaptureSS(true); }},
        {"RateButton", "ui/icon_rate", "Rate",
         [] {
             ui()->Rate();
             ui()->BtnClickSound();
         }},
    };
    // The menu rises as a panel in place of the shop and tap controls, which step aside while
    // it shows: the board stays in sight, and the menu control beside it closes it again.
    // Rows of thumb-sized controls (MenuStripLayout), as many as the entries need.
    const int count = static_cast<int>(std::size(entries));
    const glm::vec2 size = MenuStripLayout::Size(count);
    // The panel starts wholly below the screen, its centre half its height plus 30 under the lower
    // edge. With a height of 400 the centre would be at -230 and the top edge at -30.
    Engine::GameObject& nav =
        Node(root, "NavMenu", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {402, -size.y * 0.5f - 30}, size});
    // The back takes presses too, so one that lands between two buttons does not reach what lies
    // behind the panel.
    Picture(nav.transform(), "NavBack", "ui/panel", Stretch()).SetRaycastTarget(true);
    int index = 0;
    for (const Entry& entry : entries) {
        Engine::Button& button =
            Control(nav.transform(), entry.name, "ui/circle",
                    At({0.5f, 0.5f}, MenuStripLayout::ButtonCentre(index, count),
                       MenuStripLayout::kButtonSize),
                    entry.click);
        Icon(button, entry.icon);
        // One size for every label, which each fits.
        Label(nav.transform(), std::string(entry.name) + "Label", entry.label,
              At({0.5f, 0.5f}, MenuStripLayout::LabelCentre(index, count),
                 MenuStripLayout::kLabelSize),
              kMenuLabelSize, ink, Engine::TextAlign::Center, true)
            .wrap = false;
        // DoubleSpeed needs a reference to this one button, and it is picked by name: renaming the
        // entry without changing this test would leave doubleRewardBtn unset.
        if (std::string_view(entry.name) == "DoubleSpeedButton")
            bonus.doubleRewardBtn = Engine::Ref(&button);
        ++index;
    }
    // Over the buttons while the menu is closed or closing: a press meant for the board as
    // the menu slides away must not land on the button passing under it.
    Engine::Image& shut = Picture(nav.transform(), "NavShut", "", Stretch(), {0, 0, 0, 0});
    // Fully transparent, yet it takes presses. It is active from the start because the menu begins
    // closed, and it must be made after the buttons to lie over them.
    shut.SetRaycastTarget(true);
    Engine::Ref<Engine::GameObject> shutter(&shut.gameObject());
    Engine::Animator& animator = nav.AddComponent<Engine::Animator>();
    // Targets relative to the anchor, as the screen's height may change in between.
    Engine::Ref<Engine::RectTransform> navRect(nav.transform().rectTransform());
    // Both end positions are fixed once, while the panel still rests where it was built, so
    // opening and closing many times cannot make it drift.
    glm::vec2 hidden = navRect->anchoredPosition();
    glm::vec2 shown = hidden + glm::vec2(0.0f, MenuStripLayout::Rise(count));
    Engine::Ref<Engine::GameObject> shopControl(&shopButton.gameObject());
    Engine::Ref<Engine::GameObject> tapControl;
    // Works only because BuildProduction has already run. If the control is not found, the
    // reference stays empty and the listener below skips it.
    if (Engine::GameObject* tap = Engine::Scene::active().Find("TapButton"))
        tapControl = Engine::Ref(tap);
    animator.onBoolChanged.Add(
        [navRect, hidden, shown, shopControl, tapControl, shutter](std::string_view name, bool on) {
            // Changes of other animator values are ignored, and so is a change that comes when the
            // panel is gone.
            if (name != "Showing" || !navRect) return;
            // The shutter and the two controls below switch at once, while the panel needs a
            // quarter of a second to slide. On closing, the buttons are therefore covered before
            // they start to move.
            if (shutter) shutter->SetActive(!on);
            // Measured from where the panel is now, so a menu reversed halfway still ends in the
            // right place. With hidden at -230, shown at 370 and the panel at 100, closing moves
            // it by -330.
            glm::vec2 by = (on ? shown : hidden) - navRect->anchoredPosition();
            Engine::Transform& moved = navRect->transform();
            // The tween takes a local position while the two targets are anchored ones, so the
            // difference is added to the local position instead of passing a target directly.
            Engine::Tween::LocalMove(moved, moved.localPosition() + glm::vec3(by, 0.0f), 0.25f);
            for (const auto& control : {shopControl, tapControl})
                if (control) control->SetActive(!on);
        });
    screen.navAnimator = Engine::Ref(&animator);
}

// Over the board and the bars, under every panel (open panels are raised above it).
void BuildFirstRunHint(Engine::Transform& root) {
    // The node fills the root, and the hand is anchored to its lower left corner, so the hand's
    // position is measured from that corner across the whole screen.
    Engine::GameObject& node = Node(root, "FirstRunHint", Stretch());
    FirstRunHint& hint = node.AddComponent<FirstRunHint>();
    Engine::Image& hand = Picture(node.transform(), "HintHand", "ui/hint_hand",
                                  {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    // Only the hand is hidden. The hint component sits on the parent node, which stays active.
    hand.gameObject().SetActive(false);
    hint.hand = Engine::Ref(hand.transform().rectTransform());
    // Unlike the menu, which quietly leaves its reference empty, the hint reports a tap control
    // that cannot be found.
    if (Engine::GameObject* tap = Engine::Scene::active().Find("TapButton"))
        hint.tapControl = Engine::Ref(tap->transform().rectTransform());
    else
        Engine::MissingName("Control", "TapButton");
}

// Popup returns the inner panel, but the manager is given its parent, so showing or hiding the
// shop takes the whole pop-up with it. The other pop-ups built here are wired the same way.
void BuildShop(Engine::Transform& root, UI& screen, ShopManager& shopManager) {
    Engine::Transform& panel = Popup(root, "ShopPanel", "Cat Shop", {1020, 1820});
    // As tall as the screen lets it, so the rows of a tall phone get thumb-sized controls.
    panel.rectTransform()->Reshape({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {1020, -100});
    shopManager.shopHandler = Engine::Ref(&panel.parent()->gameObject());
    CloseButton(panel, "CloseShopButton", [] { shop()->CloseShop(); });
    Picture(panel, "ShopCoinIcon", "ui/coin", At({0, 1}, {90, -170}, {64, 64}));
    screen.coinDisplayers.emplace_back(&Label(panel, "ShopCoinText", "",
                                              {{0, 1}, {0, 1}, {0, 0.5f}, {135, -170}, {400, 64}},
                                              44, kShadowText, Engine::TextAlign::Left, true));
    Engine::Button& gift =
        Control(panel, "FreeGiftButton", "ui/button", At({1, 1}, {-200, -170}, {300, 124}),
                [] { shop()->FreeGift(); });
    Picture(gift.transform(), "GiftIcon", "ui/icon_video", At({0, 0.5f}, {52, 4}, {64, 64}));
    Label(gift.transform(), "GiftText", "Free gift", At({0.5f, 0.5f}, {30, 4}, {200, 60}), 34,
          Engine::Colors::white, Engine::TextAlign::Center, true);
    // Follows the panel's size: 40 narrower, 300 shorter and moved down by 110. That leaves 260
    // free above for the title and the coin row, and 40 below.
    Engine::GameObject& content =
        Node(panel, "ShopContent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -110}, {-40, -300}});
    Engine::GridLayout& grid = content.AddComponent<Engine::GridLayout>();
    // Four columns only just fit: 4 × 236 plus 3 gaps of 10 make 974 of the 980 units that the
    // panel's width leaves. Check this sum again before changing the cell width, the spacing or
    // the columns.
    grid.cellSize = {236, 232};
    grid.spacing = {10, 14};
    grid.columns = 4;
    // An upper bound above the 232 of the cell size, which leaves rows room to grow on a tall
    // screen. In a panel 1820 high the content has 1520 units, enough for six rows of 232 with
    // their gaps (1462).
    grid.maxCellHeight = 330;
    shopManager.content = Engine::Ref(content.transform().rectTransform());
    // The name of a template, not an object, so RegisterScreenTemplates has to run before rows are
    // made from it.
    shopManager.catItem = "CatItem";

    // A child of the root and not of the shop panel, so it does not depend on the shop being open.
    Engine::Transform& alert = Popup(root, "FullCatAlert", "Board full", {820, 560});
    shopManager.fullCatUI = Engine::Ref(&alert.parent()->gameObject());
    Label(alert, "AlertText", "Every space holds a cat. Merge some cats to make room!",
          At({0.5f, 0.5f}, {0, 10}, {700, 200}), 40, ink);
    Caption(
        Closes(Control(alert, "FullCatOkButton", "ui/button", At({0.5f, 0}, {0, 100}, {320, 124}),
                       [] { shop()->FullCatAlert(false); })),
        "OK", 48);
}

// Builds the new-cat, new-space and settings pop-ups and stores their parts in the screen. Their
// closing controls call methods of UI and do not hide the panel here, so the screen decides what
// else closing involves.
void BuildPopups(Engine::Transform& root, UI& screen) {
    Engine::Transform& newCat = Popup(root, "NewCatPopup", "New cat!", kPopupSize);
    screen.newCatUI = Engine::Ref(&newCat.parent()->gameObject());
    screen.newCatType = Engine::Ref(
        &Picture(newCat, "NewCatPicture", "cats/cat_00", At({0.5f, 0.5f}, {0, 90}, {460, 460})));
    // The name starts at size 54 and may shrink down to 32, so that a long one still fits the 760
    // units of its label.
    screen.newCatDisplayer =
        Engine::Ref(&BestFit(Label(newCat, "NewCatName", "", At({0.5f, 0.5f}, {0, -200}, {760, 80}),
                                   54, kShadowText, Engine::TextAlign::Center, true),
                             32));
    Engine::Button& share =
        Control(newCat, "NewCatShareButton", "ui/button_blue",
                At({0.5f, 0}, {-190, 110}, {320, 124}), [] { ui()->CaptureSS(false); });
    Caption(share, "Share", 44);
    Caption(Closes(Control(newCat, "NewCatOkButton", "ui/button_green",
                           At({0.5f, 0}, {190, 110}, {320, 124}), [] { ui()->HideNewCatUI(); })),
            "Yay!", 44);

    Engine::Transform& newSpace = Popup(root, "NewSpacePopup", "Level up!", kPopupSize);
    screen.newSpaceUI = Engine::Ref(&newSpace.parent()->gameObject());
    Label(newSpace, "NewSpaceText", "A new space is open for your cats.",
          At({0.5f, 1}, {0, -190}, {740, 110}), 40, ink);
    screen.newSpaceType = Engine::Ref(&Picture(newSpace, "NewSpacePicture", "board/space_0",
                                               At({0.5f, 0.5f}, {0, -20}, {440, 360})));
    Caption(Closes(Control(newSpace, "NewSpaceOkButton", "ui/button_green",
                           At({0.5f, 0}, {0, 110}, {340, 124}), [] { ui()->CloseNewSpace(); })),
            "Great!", 44);

    Engine::Transform& settings = Popup(root, "SettingsPanel", "Settings", {860, 1000});
    screen.settingUI = Engine::Ref(&settings.parent()->gameObject());
    CloseButton(settings, "CloseSettingsButton", [] { ui()->Setting(false); });
    struct Switch {
        const char* name;
        const char* label;
        // Points at the screen's own field for this toggle's picture. The loop below writes the
        // new icon through it, so one row of the table both builds a toggle and wires it.
        Engine::Ref<Engine::Image>* icon;
        std::function<void()> click;
    };
    const Switch switches[] = {
        {"MusicToggle", "Music", &screen.musicRender, [] { ui()->ToggleMusic(); }},
        {"SoundToggle", "Sound", &screen.soundRender, [] { ui()->ToggleSound(); }},
        {"NotificationToggle", "Reminders", &screen.notificationRender,
         [] { ui()->ToggleNotification(); }},
    };
    // The rows end up at 255, 100 and -55: a step of 155 leaves 5 units between toggles that are
    // 150 high.
    float y = 255;
    for (const Switch& entry : switches) {
        Label(settings, std::string(entry.name) + "Label", entry.label,
              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-300, y}, {360, 90}}, 48, ink,
              Engine::TextAlign::Left, true);
        Engine::Button& toggle = Control(settings, entry.name, "ui/circle",
                                         At({0.5f, 0.5f}, {230, y}, {150, 150}), entry.click);
        *entry.icon = Engine::Ref(&Icon(toggle, "ui/icon_sound_on"));
        y -= 155;
    }
    Caption(Control(settings, "RateButton", "ui/button", At({0.5f, 0}, {-200, 110}, {360, 124}),
                    [] { ui()->Rate(); }),
            "Rate us", 44);
    Engine::Button& more =
        Control(settings, "MoreGamesButton", "ui/button_blue",
                At({0.5f, 0}, {200, 110}, {360, 124}), [] { ui()->BtnClickSound(); });
    Caption(more, "More games", 44);
    auto& link = more.gameObject().AddComponent<ShowLinkGame>();
    link.linkGame = "https://purrmerge.example.com/more-games";
    // Added apart from the click sound because the link component can only be attached once the
    // button exists. The reference is tested at the press, so nothing opens if the component is
    // gone.
    more.onClick.Add([link = Engine::Ref(&link)] {
        if (link) link->OpenLink();
    });
    BuildSaveTransfer(root, settings);
}

// On a canvas of its own above the screen's, so it shows over any open panel.
void BuildToast(Engine::Camera& camera) {
    Engine::Canvas& canvas = Engine::Canvas::Create("ToastCanvas", camera);
    canvas.sortingOrder = 2;
    // The component sits on the canvas object and not on the strip, so it stays active while the
    // strip is switched off.
    Toast& toast = canvas.gameObject().AddComponent<Toast>();
    Engine::GameObject& strip = Node(canvas.transform(), "ToastStrip",
                                     {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 640}, {960, 130}});
    strip.AddComponent<Engine::Image>().color = {0.16f, 0.1f, 0.16f, 0.85f};
    // The strip's image takes no presses, as a passing message should not block the controls under
    // it.
    strip.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    // A path wider than a line is cut across lines, and the strip grows to them (Toast::Show).
    Engine::Text& message = Label(strip.transform(), "ToastText", "", Stretch(16), kReadableSize,
                                  Engine::Colors::white, Engine::TextAlign::Center);
    message.breakWords = true;
    toast.message = Engine::Ref(&message);
    strip.SetActive(false);
}

// In the top bar, under the experience bar: below it the coins of the board's top row rise.
void BuildDoubleSpeed(Engine::Transform& topBar, DoubleSpeed& bonus) {
    // Shares the horizontal place and the width of the experience bar and sits 74 units lower (-64
    // against 10), so the two line up. Change both together.
    Engine::Transform& track =
        Picture(topBar, "DoubleSpeedBar", "ui/bar_back", At({1, 0.5f}, {-420, -64}, {400, 52}))
            .transform();
    Engine::Image& fill =
        Picture(track, "DoubleSpeedFill", "ui/bar_fill", Stretch(6), {0.45f, 0.8f, 1.0f, 1.0f});
    fill.fillMethod = Engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    bonus.durationFiller = Engine::Ref(&fill);
    Picture(track, "DoubleSpeedIcon", "ui/icon_double_speed", At({0, 0.5f}, {0, 0}, {64, 64}));
    bonus.durationDisplayer =
        Engine::Ref(&Label(track, "DoubleSpeedText", "", Stretch(), 36, Engine::Colors::white,
                           Engine::TextAlign::Center, true));
}

void BuildOfflineReward(Engine::Transform& root) {
    // The component lives on an object outside the panel, so hiding the panel does not switch it
    // off.
    Engine::GameObject& holder = Engine::GameObject::Create("OfflineRewards");
    OfflineRewards& offline = holder.AddComponent<OfflineRewards>();
    // The two limits use different units: this one is in minutes, the next in hours.
    offline.minimumOfflineMinutes = 5;
    offline.maximumOfflineHours = 6;
    Engine::Transform& panel = Popup(root, "OfflineRewardPanel", "Welcome back!", {860, 900});
    offline.offlineRewardUI = Engine::Ref(&panel.parent()->gameObject());
    Label(panel, "OfflineRewardInfo", "While you were away your cats earned",
          At({0.5f, 1}, {0, -200}, {740, 110}), 40, ink);
    Picture(panel, "OfflineCoinIcon", "ui/coin", At({0.5f, 0.5f}, {-230, 0}, {110, 110}));
    offline.rewardAmountDisplayer =
        Engine::Ref(&Label(panel, "OfflineRewardText", "", At({0.5f, 0.5f}, {50, 0}, {400, 110}),
                           72, kShadowText, Engine::TextAlign::Left, true));
    // The handlers capture this reference and test it at the press, so a press does nothing once
    // the component is gone.
    Engine::Ref<OfflineRewards> offlineRef(&offline);
    Engine::Button& collect = Control(panel, "OfflineCollectButton", "ui/button_green",
                                      At({0.5f, 0}, {-190, 110}, {320, 124}), [offlineRef] {
                                          if (offlineRef) offlineRef->ClaimReward(false);
                                      });
    // Of the two buttons only this one is marked as closing, so Esc takes the plain reward through
    // ClaimReward(false) and does not start the doubled one.
    Caption(Closes(collect), "Collect", 44);
    Engine::Button& twice = Control(panel, "OfflineDoubleButton", "ui/button",
                                    At({0.5f, 0}, {190, 110}, {320, 124}), [offlineRef] {
                                        if (offlineRef) offlineRef->DoubleReward();
                                    });
    // The panel opens by itself when the game comes back, often under a finger already on its
    // way to the panel it now covers.
    collect.ignoresPressesOnShowFor = kOfflinePressGuard;
    twice.ignoresPressesOnShowFor = kOfflinePressGuard;
    Picture(twice.transform(), "OfflineVideoIcon", "ui/icon_video",
            At({0, 0.5f}, {60, 4}, {64, 64}));
    Label(twice.transform(), "OfflineDoubleText", "×2", At({0.5f, 0.5f}, {30, 4}, {200, 70}), 48,
          Engine::Colors::white, Engine::TextAlign::Center, true);
}

// Last of the panels, so that a notice of the saved game shows over whatever opened at start.
void BuildSaveNotice(Engine::Transform& root) {
    SaveNoticePanel& notice =
        Engine::GameObject::Create("SaveNotice").AddComponent<SaveNoticePanel>();
    Engine::Transform& panel = Popup(root, "SaveNoticePanel", "Your saved game", {900, 1100});
    // As tall as the screen lets it: several notices, each naming a file's full path, stay
    // readable on a phone. A path wider than a line is cut across lines.
    panel.rectTransform()->Reshape({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {900, -100});
    notice.panel = Engine::Ref(&panel.parent()->gameObject());
    // The text is 360 shorter than the panel and moved up by 20, which keeps 160 free above for
    // the title and 200 below for the OK control. In a panel 1820 high it gets 1460 units.
    Engine::Text& message =
        BestFit(Label(panel, "SaveNoticeText", "",
                      {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 20}, {780, -360}}, 40, ink),
                kReadableSize);
    message.breakWords = true;
    notice.message = Engine::Ref(&message);
    Engine::Ref<SaveNoticePanel> noticeRef(&notice);
    Caption(Closes(Control(panel, "SaveNoticeOkButton", "ui/button_green",
                           At({0.5f, 0}, {0, 110}, {340, 124}),
                           [noticeRef] {
                               if (noticeRef) noticeRef->Close();
                           })),
            "OK", 44);
}

// The reminder has no part in the layout, so it is given neither the root nor the screen.
void BuildReminder() {
    NotifyMe& reminder = Engine::GameObject::Create("NotifyMe").AddComponent<NotifyMe>();
    reminder.title = "Your cats miss you!";
    reminder.message = "They have been earning coins. Come back and collect them.";
    reminder.delayInMinus = 240;
    reminder.notifyColor = kGold;
}

// Returns the double-speed bonus, whose screen elements the screen wires.
DoubleSpeed& BuildManagers() {
    // Each manager gets a scene object of its own, named after it. Only DoubleSpeed is handed
    // back, because BuildBottomControls gives it the menu button and BuildDoubleSpeed its bar and
    // text.
    Engine::GameObject::Create("PoolInitiator").AddComponent<Wenlo::PoolInitiator>();
    Engine::GameObject::Create("AudioInitiator").AddComponent<Wenlo::AudioInitiator>();
    Engine::GameObject::Create("AdMobInitiator").AddComponent<Wenlo::AdMobInitiator>();
    Engine::GameObject::Create("VideoAdsInitiator").AddComponent<Wenlo::VideoAdsInitiator>();
    DoubleSpeed& bonus = Engine::GameObject::Create("DoubleSpeed").AddComponent<DoubleSpeed>();
    return bonus;
}

} // namespace

// Must not rely on a scene: the asset check calls it, through RegisterGameTemplates, before the
// scene is built.
void RegisterScreenTemplates() {
    RegisterMusicTemplate();
    RegisterCatItemTemplate();
    RegisterCollectionItemTemplate();
}

void BuildMainScreen(Engine::Camera& camera) {
    Engine::GameObject& background = Engine::GameObject::Create("Background");
    auto& picture = background.AddComponent<Engine::SpriteRenderer>();
    picture.sprite = "bg/bg_0";
    // A portrait picture of 9:16 in world units. The low sorting order below keeps it behind
    // sprites with a higher one.
    picture.size = {10.8f, 19.2f};
    picture.sortingOrder = -100;
    background.AddComponent<BG>();
    background.AddComponent<RoomBackdrop>().camera = Engine::Ref(&camera);

    DoubleSpeed& bonus = BuildManagers();
    Engine::GameObject::Create("PanelStack").AddComponent<PanelStack>();
    Engine::GameObject::Create("DesktopKeys").AddComponent<DesktopKeys>();
    Engine::GameObject& rules = Engine::GameObject::Create("Progression");
    rules.AddComponent<BoxProduction>();
    rules.AddComponent<Levels>();
    // The screen and the shop manager are made before the canvas because the builders below write
    // into their fields.
    UI& screen = Engine::GameObject::Create("MainScreen").AddComponent<UI>();
    ShopManager& shopManager =
        Engine::GameObject::Create("ShopManager").AddComponent<ShopManager>();

    Engine::Canvas& canvas = Engine::Canvas::Create("ScreenCanvas", camera);
    // One below the toast's canvas, whose order is 2.
    canvas.sortingOrder = 1;
    Engine::Transform& root = Node(canvas.transform(), "Root", Stretch()).transform();
    screen.rootUI = Engine::Ref(&root.gameObject());
    Engine::Transform& topBar = BuildTopBar(root, screen);
    BuildProduction(root, screen);
    BuildBottomControls(root, screen, shopManager, bonus);
    BuildFirstRunHint(root);
    BuildShop(root, screen, shopManager);
    BuildPopups(root, screen);
    // Called after the panels, yet it does not lie over them: its parent is the top bar, an early
    // child of the root.
    BuildDoubleSpeed(topBar, bonus);
    BuildOfflineReward(root);
    BuildReminder();
    BuildExtras(root);
    BuildSaveNotice(root);
    // Takes the camera instead of the root because it makes its own canvas.
    BuildToast(camera);
}
