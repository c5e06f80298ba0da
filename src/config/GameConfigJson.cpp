/*
 * Fills a GameConfig from parsed JSON, top down. The reader for the whole configuration passes a
 * node for each group to the reader of its type, and plain fields end in the scalar readers of
 * ConfigJson. Lists go through the vector template, which finds the item readers here by
 * argument-dependent lookup. Keys are looked up by name, so their order in the asset does not
 * matter and extra keys are ignored. Values are written into the target as they are read, so an
 * exception partway leaves it partly filled.
 */
#include "config/ConfigJson.h"
#include "config/GameConfig.h"

// Each group is read field by field under its schema name. The readers live in ConfigJson so
// that the list reader finds them.
namespace ConfigJson {

using GC = GameConfig;
using Achievements = GameConfig::AchievementData;

static void Read(const Node& node, GC::Decoration& out) {
    int32_t value = 0;
    Read(node, value);
    // The number is cast as it stands, so 2 becomes BottomLeft. Space::Load later indexes the
    // decoration templates with it, so the asset must use numbers that have an entry there.
    out = static_cast<GC::Decoration>(value);
}

static void Read(const Node& n, GC::BG& out) {
    Read(n["fadeSpeed"], out.fadeSpeed);
    Read(n["repeatFrequency"], out.repeatFrequency);
    Read(n["bgs"], out.bgs);
}

static void Read(const Node& n, GC::CaptureData& out) {
    Read(n["rateUrl"], out.rateUrl);
    Read(n["shareLink"], out.shareLink);
    Read(n["hashTag"], out.hashTag);
}

static void Read(const Node& n, GC::SettingData& out) {
    Read(n["enableMusic"], out.enableMusic);
    Read(n["disableMusic"], out.disableMusic);
    Read(n["enableSound"], out.enableSound);
    Read(n["disableSound"], out.disableSound);
    Read(n["enableNotification"], out.enableNotification);
    Read(n["disableNotification"], out.disableNotification);
}

static void Read(const Node& n, GC::AutoData& out) {
    Read(n["mergeUpdateRate"], out.mergeUpdateRate);
    Read(n["mergeSpeed"], out.mergeSpeed);
    Read(n["unboxUpdateRate"], out.unboxUpdateRate);
    Read(n["workUpdateRate"], out.workUpdateRate);
    Read(n["closePopupUpdateRate"], out.closePopupUpdateRate);
}

static void Read(const Node& n, GC::Level& out) {
    Read(n["experienceRequire"], out.experienceRequire);
}

static void Read(const Node& n, GC::MapObject& out) {
    Read(n["spaceId"], out.spaceId);
    Read(n["position"], out.position);
    // The key is required even for a bare space; an empty list is accepted and gives a space
    // without decorations.
    Read(n["decorations"], out.decorations);
}

static void Read(const Node& n, GC::Cat& out) {
    Read(n["render"], out.render);
    Read(n["experience"], out.experience);
    // This and cost use the double reader, so 5000000000 is accepted here, while an int32_t field
    // such as experience would refuse it.
    Read(n["coin"], out.coin);
    Read(n["cost"], out.cost);
    Read(n["name"], out.name);
    Read(n["catRequire"], out.catRequire);
}

static void Read(const Node& n, GC::CatData& out) {
    Read(n["swapSpeed"], out.swapSpeed);
    Read(n["minDist"], out.minDist);
    Read(n["maxDist"], out.maxDist);
    Read(n["cats"], out.cats);
}

static void Read(const Node& n, GC::ValueConfig& out) {
    Read(n["adsShowAt"], out.adsShowAt);
    // Has to be a JSON true or false; 0 and 1 are refused.
    Read(n["enableGizmos"], out.enableGizmos);
    Read(n["rateCatChance"], out.rateCatChance);
    Read(n["catOffset"], out.catOffset);
    Read(n["swapRadius"], out.swapRadius);
    Read(n["coinProduceTime"], out.coinProduceTime);
    Read(n["catProduceTime"], out.catProduceTime);
    Read(n["progressCatPerClick"], out.progressCatPerClick);
    Read(n["experienceMaxLevelFill"], out.experienceMaxLevelFill);
    Read(n["mapScaleSpeed"], out.mapScaleSpeed);
    Read(n["mapMoveSpeed"], out.mapMoveSpeed);
    Read(n["spaceDropOffset"], out.spaceDropOffset);
    Read(n["shopCostFactor"], out.shopCostFactor);
    Read(n["coinProducerDelay"], out.coinProducerDelay);
    Read(n["coinMovingDuration"], out.coinMovingDuration);
    Read(n["coinFadeQueue"], out.coinFadeQueue);
    Read(n["coinFadeSpeed"], out.coinFadeSpeed);
    Read(n["catEvolveScaleDuration"], out.catEvolveScaleDuration);
    Read(n["catEvolveEase"], out.catEvolveEase);
    // Needs exactly four numbers: a list of three is refused instead of getting a default alpha.
    Read(n["matchColor"], out.matchColor);
}

static void Read(const Node& n, GC::StringConfig& out) {
    Read(n["pattern"], out.pattern);
    Read(n["experience"], out.experience);
    Read(n["experienceMaxLevelLabel"], out.experienceMaxLevelLabel);
    Read(n["catLockedName"], out.catLockedName);
    Read(n["spinningCatName"], out.spinningCatName);
    Read(n["coinPerSeconds"], out.coinPerSeconds);
    Read(n["fullCat"], out.fullCat);
}

static void Read(const Node& n, GC::Filter& out) {
    // A whole number, unlike x and y below: 1.5 is refused here but accepted there.
    Read(n["filter"], out.filter);
    Read(n["spaceScale"], out.spaceScale);
    Read(n["coinMovingDistance"], out.coinMovingDistance);
    Read(n["coinMovingOffset"], out.coinMovingOffset);
    Read(n["x"], out.x);
    Read(n["y"], out.y);
    Read(n["size"], out.size);
}

static void Read(const Node& n, GC::RenderData::Space& out) {
    Read(n["normal"], out.normal);
    Read(n["hint"], out.hint);
}

static void Read(const Node& n, Achievements::Achievement& out) {
    Read(n["requirement"], out.requirement);
    Read(n["reward"], out.reward);
}

// BuyCat, TapBox and the other entry types convert to this base reference, so they need no readers
// of their own.
static void Read(const Node& n, Achievements::AchievementBase& out) {
    Read(n["name"], out.name);
    Read(n["description"], out.description);
    Read(n["icon"], out.icon);
    Read(n["lockIcon"], out.lockIcon);
    // The key must match the asset letter for letter, and its spelling differs from the member's
    // name. Changing it to match the member would make the lookup throw.
    Read(n["archivements"], out.achievements);
}

static void Read(const Node& n, Achievements& out) {
    Read(n["clearAVLabel"], out.clearAchievementLabel);
    Read(n["buyCat"], out.buyCat);
    Read(n["tapBox"], out.tapBox);
    Read(n["openBox"], out.openBox);
    Read(n["reachLevel"], out.reachLevel);
    Read(n["reachCat"], out.reachCat);
    Read(n["fuseCat"], out.fuseCat);
}

static void Read(const Node& n, GC& out) {
    Read(n["bG"], out.bG);
    Read(n["captureData"], out.captureData);
    // Groups with a single field are read by chained lookups instead of a reader of their own. The
    // intermediate node lives until the end of the full expression, so a failure can still follow
    // its parent and report "offlineReward.claimRate".
    Read(n["offlineReward"]["claimRate"], out.offlineReward.claimRate);
    // The key differs from the member's name, and an error shows the key.
    Read(n["doubleSpeedData"]["totalMinus"], out.doubleSpeedData.totalMinutes);
    Read(n["decorationData"]["decorations"], out.decorationData.decorations);
    Read(n["settingData"], out.settingData);
    Read(n["catCollection"]["itemPerPage"], out.catCollection.itemPerPage);
    Read(n["autoData"], out.autoData);
    Read(n["levelData"]["levels"], out.levelData.levels);
    Read(n["mapData"]["mapObjects"], out.mapData.mapObjects);
    Read(n["catData"], out.catData);
    Read(n["valueConfig"], out.valueConfig);
    Read(n["stringConfig"], out.stringConfig);
    Read(n["mapFilter"]["filters"], out.mapFilter.filters);
    Read(n["renderData"]["spaceRenders"], out.renderData.spaceRenders);
    Read(n["archivementData"], out.achievementData);
}

} // namespace ConfigJson

void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
    // The empty root name lets paths start at the first key, without a leading dot. The temporary
    // root node lasts for the whole call, which the parent pointers of the nodes below it depend
    // on.
    ConfigJson::Read(ConfigJson::Node(json, ""), config);
}
