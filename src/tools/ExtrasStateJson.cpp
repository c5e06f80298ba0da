/*
 * Reads live features of the running game and turns what they show into JSON for scripts. Every
 * function looks its feature up afresh and keeps nothing between calls, so a result describes the
 * moment it was asked for. Names, descriptions and progress come from the widgets on screen.
 */
#include "tools/ExtrasStateJson.h"

#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "features/AutoPlay.h"
#include "features/CatCollection.h"
#include "features/Spinner.h"
#include "state/GameData.h"

namespace ExtrasStateJson {

using Json = nlohmann::ordered_json;

Json Spinner() {
    // The leading :: is needed because inside this namespace Spinner is the function, which hides
    // the class.
    const ::Spinner* spinner = ::Spinner::instance.get();
    if (!spinner) return nullptr;
    return {{"name", spinner->surpriseCatDisplayer->text()},
            {"spinning", spinner->isSpinning()},
            {"levelUp", spinner->levelUpCatBtn->interactable}};
}

Json Achievements() {
    AchievementManager* manager = AchievementManager::instance.get();
    if (!manager) return nullptr;
    Json rows = Json::array();
    for (const auto& ref : manager->achievementBases) {
        AchievementBase* row = ref.get();
        if (!row) continue;
        AchievementIdentity& widgets = row->identity();
        // A row is cleared once its achievementGroup is switched off. Its button is then ignored,
        // so a cleared row is not claimable.
        const bool cleared = !widgets.achievementGroup->activeSelf();
        rows.push_back({{"row", row->gameObject().name()},
                        {"level", row->CurrentLevel()},
                        {"description", widgets.questDescDisplayer->text()},
                        {"progress", widgets.requirementDisplayer->text()},
                        {"fill", widgets.progressFiller->fillAmount()},
                        {"claimable", !cleared && widgets.claimReward->interactable},
                        {"cleared", cleared}});
    }
    return rows;
}

Json Collection() {
    const CatCollection* book = CatCollection::instance.get();
    if (!book) return nullptr;
    Json slots = Json::array();
    for (const auto& ref : book->collectionItems) {
        const CollectionItem* item = ref.get();
        if (!item) continue;
        if (!item->gameObject().activeSelf()) {
            // An inactive slot holds its place as null, so the slots after it keep their index.
            slots.push_back(nullptr);
            continue;
        }
        slots.push_back({{"kind", item->displayer->text()},
                         {"vertical", item->render->material.GetFloat("_Vertical")}});
    }
    return {{"page", book->currentPage}, {"slots", std::move(slots)}};
}

Json AutoPlay() {
    const ::AutoPlay* autoPlay = ::AutoPlay::instance.get();
    if (!autoPlay) return nullptr;
    const bool on = GameData::instance().enableAutoPlay;
    // The order decides: a drag under way reports "dragging" even with auto play switched off, and
    // having only one of start and target still counts as "searching".
    const char* doing = autoPlay->isPlaying                   ? "dragging"
                        : !on                                 ? "off"
                        : autoPlay->start && autoPlay->target ? "paired"
                                                              : "searching";
    return {{"on", on}, {"doing", doing}};
}

} // namespace ExtrasStateJson
