/*
 * Builds the spinner, achievement, collection and auto play objects in code and wires them
 * together. Each feature has a manager on a GameObject of its own, apart from the panel it shows,
 * and holds Refs to the panel parts it updates. Control flows back through the button handlers,
 * which mostly reach the manager by its static instance when pressed. Auto play has no panel: it
 * attaches itself to controls and popups that it finds in the scene by name. Collection slots come
 * from a separately registered template, which the collection refers to by name.
 */
#include "shell/ExtrasScreen.h"

#include <array>

#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "features/AutoPlay.h"
#include "features/CatCollection.h"
#include "features/Spinner.h"
#include "features/SpinnerCallback.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/GridLayout.h"
#include "platform/MissingName.h"
#include "platform/Prefabs.h"
#include "platform/Scene.h"
#include "shell/PanelStack.h"
#include "shell/PopupKit.h"
#include "shell/ScreenKit.h"
#include "shell/SpinnerReel.h"
#include "shell/UI.h"

using namespace ScreenKit;

namespace {

// Used both as the length of the "Open" clip and as the reel's clipLength, so the two cannot drift
// apart when the time is changed.
constexpr float kSpinSeconds = 1.0f;
constexpr Engine::Color kShadowText{0.32f, 0.2f, 0.14f, 1.0f};

// Reports a name that the active scene does not have. If that report returns, the result is an
// empty Ref, so callers test it before use.
Engine::Ref<Engine::GameObject> Named(std::string_view name) {
    Engine::GameObject* found = Engine::Scene::active().Find(name);
    if (!found) Engine::MissingName("Scene object", name);
    return Engine::Ref(found);
}

void BuildSpinner(Engine::Transform& root) {
    Engine::GameObject& manager = Engine::GameObject::Create("Spinner");
    // The looping sound plays all the time and is only heard while a spin runs.
    Engine::AudioSource& sound = manager.AddComponent<Engine::AudioSource>();
    sound.clip = "spinning";
    sound.loop = true;
    sound.playOnAwake = true;
    sound.SetMute(true);
    Spinner& spinner = manager.AddComponent<Spinner>();
    spinner.spinningSound = Engine::Ref(&sound);

    Engine::Transform& panel = Popup(root, "SpinnerPanel", "Surprise box!", {860, 1120});
    // The Spinner gets the panel's parent, the outer object of the popup, rather than the panel
    // itself. The achievements and the collection do the same.
    spinner.surpriseBoxUI = Engine::Ref(&panel.parent()->gameObject());

    Engine::GameObject& stage = Node(panel, "SpinnerStage", At({0.5f, 0.5f}, {0, 120}, {520, 520}));
    Engine::Animator& animator = stage.AddComponent<Engine::Animator>();
    SpinnerCallback& callback = stage.AddComponent<SpinnerCallback>();
    // The end of the clip is what finishes a spin: it calls Complete on the callback beside the
    // animator. Without this link nothing here would tell the callback that the animation is over.
    animator.AddClip("Open", kSpinSeconds).onEnd.Add(&callback, &SpinnerCallback::Complete);
    spinner.surpriseBoxAnimator = Engine::Ref(&animator);
    Engine::Image& wheel = Picture(stage.transform(), "SpinnerWheel", "fx/merge_burst", Stretch(),
                                   {1.0f, 0.86f, 0.35f, 0.9f});
    SpinnerReel& reel = stage.AddComponent<SpinnerReel>();
    reel.animator = Engine::Ref(&animator);
    reel.clipLength = kSpinSeconds;
    reel.wheel = Engine::Ref(&wheel.transform());
    // The black tint turns any picture shown here into a dark silhouette. The result picture is
    // added after it and so lies on top.
    Engine::Image& flicker =
        Picture(stage.transform(), "SpinnerReel", "", At({0.5f, 0.5f}, {0, 0}, {300, 300}),
                {0.0f, 0.0f, 0.0f, 0.85f});
    flicker.gameObject().SetActive(false);
    reel.reel = Engine::Ref(&flicker);
    Engine::Image& result = Picture(stage.transform(), "SpinnerResult", "cats/cat_00",
                                    At({0.5f, 0.5f}, {0, 0}, {380, 380}));
    spinner.surpriseCatResult = Engine::Ref(&result);

    spinner.surpriseCatDisplayer =
        Engine::Ref(&Label(panel, "SpinnerCatName", "", At({0.5f, 0.5f}, {0, -200}, {760, 80}), 54,
                           kShadowText, Engine::TextAlign::Center, true));
    // The handler looks up Spinner::instance at the press and does not test it, so the manager has
    // to exist for as long as the button can be pressed. The same holds for the other handlers
    // that go through an instance.
    Engine::Button& levelUp =
        Control(panel, "SpinnerLevelUpButton", "ui/button_blue",
                At({0.5f, 0}, {-190, 110}, {340, 124}), [] { Spinner::instance->LevelUpCat(); });
    Picture(levelUp.transform(), "VideoIcon", "ui/icon_video", At({0, 0.5f}, {54, 4}, {64, 64}));
    Label(levelUp.transform(), "LevelUpText", "Level up", At({0.5f, 0.5f}, {30, 4}, {230, 60}), 38,
          Engine::Colors::white, Engine::TextAlign::Center, true);
    // Starts disabled, and nothing in this function enables it; that is left to the code holding
    // levelUpCatBtn.
    levelUp.interactable = false;
    spinner.levelUpCatBtn = Engine::Ref(&levelUp);
    Engine::Button& keep =
        Control(panel, "SpinnerKeepButton", "ui/button_green",
                At({0.5f, 0}, {190, 110}, {320, 124}), [] { Spinner::instance->Close(); });
    Caption(keep, "Keep", 44);
    keep.gameObject().AddComponent<ClosesPanel>(); // Esc keeps the cat, as the close would
    spinner.closeControl = Engine::Ref(&keep.gameObject());
}

// Pairs a row's object name with the function that adds its achievement component, so BuildRow can
// stay one plain function for differing component types.
struct RowPlan {
    const char* name;
    AchievementBase& (*attach)(Engine::GameObject&);
};

// Every instantiation has the same signature whatever T is, which lets them share the attach field
// of one table. T has to derive from AchievementBase.
template <class T> AchievementBase& Attach(Engine::GameObject& row) {
    return row.AddComponent<T>();
}

// Builds one row as wide as the list and 214 high, with its top at y, which is 0 or negative
// because it counts from the list's top edge. The identity component receives the visible parts;
// the returned behaviour is what the manager keeps.
AchievementBase& BuildRow(Engine::Transform& list, const RowPlan& plan, float y) {
    Engine::GameObject& row = Node(list, plan.name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 214}});
    AchievementIdentity& identity = row.AddComponent<AchievementIdentity>();
    AchievementBase& behaviour = plan.attach(row);
    Engine::Transform& t = row.transform();
    Picture(t, "RowBack", "ui/panel", Stretch(), cream);
    identity.icon = Engine::Ref(&Picture(t, "Icon", "", At({0, 0.5f}, {110, 0}, {150, 150})));
    // The locked overlay and the locked picture are one element: shown only at level 0.
    Engine::Image& lock = Picture(t, "LockIcon", "", At({0, 0.5f}, {110, 0}, {150, 150}));
    identity.lockedIcon = Engine::Ref(&lock);
    identity.lockIcon = Engine::Ref(&lock);
    identity.questNameDisplayer =
        Engine::Ref(&Label(t, "QuestName", "", {{0, 1}, {0, 1}, {0, 0.5f}, {215, -46}, {560, 56}},
                           40, ink, Engine::TextAlign::Left, true));
    // Clear of the claim control below its right end (a thumb's size, with the reward above
    // it), in two lines: a longer description shrinks instead.
    identity.questDescDisplayer = Engine::Ref(
        &BestFit(Label(t, "QuestDesc", "", {{0, 1}, {0, 1}, {0, 0.5f}, {215, -117}, {450, 84}}, 34,
                       ink, Engine::TextAlign::Left),
                 26));

    // Everything that belongs to progress and reward goes under this group, so switching the one
    // object hides the bar, the reward and the claim button together. Icon, name and description
    // sit on the row itself and stay.
    Engine::GameObject& group = Node(t, "AVGroup", Stretch());
    identity.achievementGroup = Engine::Ref(&group);
    Engine::Transform& g = group.transform();
    Engine::Transform& track =
        Picture(g, "ProgressBar", "ui/bar_back", {{0, 0}, {0, 0}, {0, 0.5f}, {215, 30}, {450, 44}})
            .transform();
    Engine::Image& fill = Picture(track, "ProgressFill", "ui/bar_fill", Stretch(6));
    // Progress is shown by how much of the picture is filled, so the element keeps its full size
    // inside the track.
    fill.fillMethod = Engine::Image::FillMethod::Horizontal;
    identity.progressFiller = Engine::Ref(&fill);
    identity.requirementDisplayer =
        Engine::Ref(&Label(track, "Requirement", "", Stretch(), 34, Engine::Colors::white,
                           Engine::TextAlign::Center, true));
    Picture(g, "RewardCoin", "ui/coin", At({1, 1}, {-215, -42}, {50, 50}));
    identity.rewardDisplayer =
        Engine::Ref(&Label(g, "Reward", "", {{1, 1}, {1, 1}, {0, 0.5f}, {-182, -42}, {170, 50}}, 34,
                           kShadowText, Engine::TextAlign::Left, true));
    // Here row is the achievement behaviour, not the GameObject. The handler keeps a Ref to the
    // base class, so one handler serves all the achievement types.
    Engine::Button& claim =
        Control(g, "ClaimButton", "ui/button_green", At({1, 0}, {-128, 72}, {196, 124}),
                [row = Engine::Ref(&behaviour)] { row->Claim(); });
    Caption(claim, "Claim", 36);
    identity.claimReward = Engine::Ref(&claim);
    return behaviour;
}

void BuildAchievements(Engine::Transform& root) {
    AchievementManager& manager =
        Engine::GameObject::Create("AVManager").AddComponent<AchievementManager>();
    Engine::Transform& panel = Popup(root, "AchievementsPanel", "Achievements", {1000, 1640});
    manager.achievementHandler = Engine::Ref(&panel.parent()->gameObject());
    CloseButton(panel, "CloseAchievementsButton",
                [] { AchievementManager::instance->CloseAchievements(); });
    Engine::Transform& list =
        Node(panel, "AchievementList", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -75}, {-90, -230}})
            .transform();
    // The order here is both the order on the screen and the order in achievementBases.
    const std::array<RowPlan, 6> rows{{{"AVBuyCat", Attach<AchievementBuyCat>},
                                       {"AVFuseCat", Attach<AchievementFuseCat>},
                                       {"AVOpenBox", Attach<AchievementOpenBox>},
                                       {"AVReachCat", Attach<AchievementReachCat>},
                                       {"AVReachLevel", Attach<AchievementReachLevel>},
                                       {"AVTapBox", Attach<AchievementTapBox>}}};
    float y = 0;
    for (const RowPlan& plan : rows) {
        manager.achievementBases.emplace_back(BuildRow(list, plan, y));
        // A row's 214 plus a gap of 12. The six rows start at 0, -226 and so on to -1130, and the
        // last ends at -1344, within the list's height of 1640 - 230 = 1410. A seventh would end
        // at -1570 and run out of the list.
        y -= 226;
    }
}

void BuildCollection(Engine::Transform& root) {
    Engine::Transform& panel = Popup(root, "CollectionPanel", "Cat collection", {1020, 1400});
    CatCollection& book = Engine::GameObject::Create("CatCollection").AddComponent<CatCollection>();
    book.collectionUI = Engine::Ref(&panel.parent()->gameObject());
    CloseButton(panel, "CloseCollectionButton", [] { CatCollection::instance->Hide(); });
    Engine::GameObject& content =
        Node(panel, "CollectionContent", At({0.5f, 0.5f}, {0, 10}, {900, 880}));
    Engine::GridLayout& grid = content.AddComponent<Engine::GridLayout>();
    // Three columns fill the content's width exactly, 3 * 280 + 2 * 30 = 900, and two rows its
    // height, 2 * 430 + 20 = 880. That makes six slots to a page; a change to any of these sizes
    // has to keep the sums, and the template's cell size, in step.
    grid.cellSize = {280, 430};
    grid.spacing = {30, 20};
    grid.columns = 3;
    book.content = Engine::Ref(content.transform().rectTransform());
    // Has to match the name used in RegisterCollectionItemTemplate, which must have run before the
    // first slot is made from it.
    book.collectionItem = "CollectionItem";
    Engine::Button& prev =
        Control(panel, "CollectionPrevButton", "ui/button_blue", At({0, 0}, {170, 110}, {220, 124}),
                [] { CatCollection::instance->PrevPage(); });
    Caption(prev, "<", 60);
    book.prevBtn = Engine::Ref(&prev.gameObject());
    Engine::Button& next =
        Control(panel, "CollectionNextButton", "ui/button_blue",
                At({1, 0}, {-170, 110}, {220, 124}), [] { CatCollection::instance->NextPage(); });
    Caption(next, ">", 60);
    book.nextBtn = Engine::Ref(&next.gameObject());
}

void BuildAutoPlay() {
    AutoPlay& autoPlay = Engine::GameObject::Create("AutoPlay").AddComponent<AutoPlay>();
    // Looks up the UI at each tap rather than now, so only the tap itself needs it to exist.
    autoPlay.tap = [] { UI::instance->Tap(); };
    // A popup that is not found is left out of the list instead of being stored as an empty Ref.
    for (std::string_view name : {"NewCatPopup", "NewSpacePopup", "FullCatAlert"})
        if (Engine::Ref<Engine::GameObject> popup = Named(name)) autoPlay.popups.push_back(popup);
    // Without the control there is nothing to carry the mark, and switchDisplayer stays unset.
    if (Engine::GameObject* control = Named("AutoPlayButton").get()) {
        Engine::Image& mark = Picture(control->transform(), "AutoPlayOn", "ui/circle",
                                      At({1, 1}, {-20, -20}, {76, 76}), {0.35f, 0.85f, 0.4f, 1});
        Label(mark.transform(), "OnText", "ON", Stretch(), 34, Engine::Colors::white,
              Engine::TextAlign::Center, true);
        // The mark starts hidden, as nothing has switched auto play on yet.
        mark.gameObject().SetActive(false);
        autoPlay.switchDisplayer = Engine::Ref(&mark.gameObject());
    }
}

} // namespace

void RegisterCollectionItemTemplate() {
    Engine::Prefabs::Register(
        "CollectionItem", [](Engine::Transform* parent) -> Engine::GameObject& {
            // The same 280 by 430 as the grid's cellSize in BuildCollection. The picture and the
            // empty number are only placeholders; the CollectionItem component holds Refs to both
            // so that they can be filled in.
            Engine::GameObject& cell =
                Node(*parent, "CollectionItem", At({0.5f, 0.5f}, {0, 0}, {280, 430}));
            CollectionItem& item = cell.AddComponent<CollectionItem>();
            Engine::Transform& t = cell.transform();
            Picture(t, "Back", "ui/panel", Stretch(), cream);
            Engine::Image& picture =
                Picture(t, "Picture", "cats/cat_00", At({0.5f, 0.5f}, {0, 30}, {240, 240}));
            picture.preserveAspect = true;
            item.render = Engine::Ref(&picture);
            item.displayer = Engine::Ref(&Label(t, "Number", "", At({0.5f, 0}, {0, 60}, {240, 70}),
                                                52, kShadowText, Engine::TextAlign::Center, true));
            return cell;
        });
}

// The three panels are added to the root in this order, so a later one lies over an earlier one.
// BuildAutoPlay takes no root because it hangs its mark on a control that already exists.
void BuildExtras(Engine::Transform& root) {
    BuildSpinner(root);
    BuildAchievements(root);
    BuildCollection(root);
    BuildAutoPlay();
}
