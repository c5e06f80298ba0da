/*
 * Builds the JSON state of a running game from its singletons, its scene and its opened records.
 * Next assembles a whole state, and AddGame supplies the part that needs only a scene. Sounds and
 * log lines are incremental: the object remembers how many it has reported, so each Next uses up
 * what it returns. The rest is read anew on each call, and a feature that is absent gives null or
 * a neutral value instead of an error.
 */
#include "tools/GameStateJson.h"

#include <algorithm>

#include "board/CameraFit.h"
#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "foundation/Audio.h"
#include "foundation/PlayerPrefs.h"
#include "platform/AppDriver.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "progression/BoxProduction.h"
#include "shell/ScreenPanels.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/Backups.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "tools/AdsStateJson.h"
#include "tools/ExtrasStateJson.h"
#include "tools/TimeAwayJson.h"

namespace {

using Json = nlohmann::ordered_json;

// The record as its file holds it, when the game has opened it.
template <class T> void AddRecord(Json& records, const char* key) {
    // An unopened record leaves no key at all, rather than a null one.
    if (!T::isOpened()) return;
    Json json;
    to_json(json, T::instance());
    records[key] = std::move(json);
}

// How many backups the data folder holds and when the newest was taken.
Json Backups() {
    const std::vector<BackupFile> backups = ListBackups();
    Json newest = nullptr;
    // The newest is taken from the front, so this relies on ListBackups putting it first. With no
    // backups, newest stays null and front() is not called on an empty list.
    if (!backups.empty()) newest = TakenText(backups.front());
    return {{"count", backups.size()}, {"newest", newest}};
}

Json Records() {
    Json records = Json::object();
    AddRecord<GameData>(records, "GameData");
    AddRecord<AchievementData>(records, "ArchivementData");
    // The progress values are added to the object AddRecord has just stored, so this must follow
    // it and use the same key. The same isOpened test ensures that the object is there.
    if (AchievementData::isOpened()) {
        const AchievementData& data = AchievementData::instance();
        Json& json = records["ArchivementData"];
        json["buyCatProgress"] = data.buyCatProgress();
        json["fuseCatProgress"] = data.fuseCatProgress();
        json["openBoxProgress"] = data.openBoxProgress();
        json["tapBoxProgress"] = data.tapBoxProgress();
    }
    AddRecord<OfflineData>(records, "OfflineData");
    AddRecord<DoubleSpeedRecord>(records, "DoubleSpeedData");
    AddRecord<Wenlo::PlayerPrefs>(records, "PlayerPrefs");
    return records;
}

Json Board() {
    const Map* map = Map::instance.get();
    if (!map) return nullptr;
    Json spaces = Json::array();
    for (const auto& ref : map->spaces) {
        const Space& space = *ref;
        // An empty space is still listed, with a null cat, so the list has one entry for each
        // space of the map.
        Json cat = nullptr;
        if (const Cat* standing = space.cat.get())
            cat = {{"catId", standing->data.catId},
                   {"isUnboxed", standing->data.isUnboxed},
                   {"isSupriseBox", standing->data.isSurpriseBox}};
        spaces.push_back({{"mapId", space.mapId},
                          {"active", space.gameObject().activeInHierarchy()},
                          {"cat", std::move(cat)}});
    }
    return {{"runningCorountine", map->runningCatMoves}, {"spaces", std::move(spaces)}};
}

// A missing object and an object without a Text component both give an empty string, the same as
// an empty label.
std::string TextOf(const Engine::Scene& scene, std::string_view objectName) {
    const Engine::GameObject* object = scene.Find(objectName);
    const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "";
}

// The surface shown on and the designed shape the board's camera picked for it.
Json SurfaceJson() {
    glm::ivec2 surface = Engine::Screen::surface();
    const AspectRatio* fit = AspectRatio::instance.get();
    // An aspect of 0 means there is no AspectRatio instance to ask.
    return {{"width", surface.x},
            {"height", surface.y},
            {"aspect", fit ? fit->chosen().Aspect() : 0.0f}};
}

Json Screen(const Engine::Scene& scene) {
    const UI* ui = UI::instance.get();
    // Without a UI instance the whole "ui" value is null, including the spinner, achievements and
    // collection that are added below.
    if (!ui) return nullptr;
    Json open = Json::array();
    // A panel is open only when it is active in the hierarchy, so one that is switched on under an
    // inactive parent is not listed.
    for (std::string_view name : screenPanels)
        if (const Engine::GameObject* panel = scene.Find(name); panel && panel->activeInHierarchy())
            open.push_back(name);
    // NavMenu is judged by the UI's own flag, not by whether a scene object is active.
    if (ui->isNavEnable) open.push_back("NavMenu");
    AddOpenAdOverlays(scene, open);
    const BoxProduction* production = BoxProduction::instance.get();
    // Without a BoxProduction these two fields fall back to 0 and false, so they keep their types.
    return {{"catProduceProgress", production ? production->countdown() : 0.0f},
            {"full", production && production->boardFull()},
            {"texts",
             {{"coins", TextOf(scene, "CoinText")},
              {"income", TextOf(scene, "IncomeText")},
              {"level", TextOf(scene, "LevelText")},
              {"experience", TextOf(scene, "ExpText")},
              {"progress", TextOf(scene, "ProduceText")}}},
            {"open", std::move(open)},
            {"doubleSpeed", TimeAwayJson::DoubleSpeed()},
            {"offlineReward", TimeAwayJson::OfflineReward(scene)},
            {"spinner", ExtrasStateJson::Spinner()},
            {"achievements", ExtrasStateJson::Achievements()},
            {"collection", ExtrasStateJson::Collection()}};
}

} // namespace

Json GameStateJson::NewSounds() {
    // Only a headless run has a recorder. Elsewhere the list is empty and the count of reported
    // sounds stays as it was.
    const Engine::HeadlessBackend* recorder = driver_.recorder();
    if (!recorder) return Json::array();
    const auto& backend = *recorder;
    const auto& sounds = backend.sounds;
    // The number of the oldest sound still held. With 500 played and 100 kept it is 400, so
    // sounds[0] is sound 400. If 350 were reported before, the loop starts at 400 and the 50 that
    // were dropped are passed over; without the max, the index would wrap below zero.
    const uint64_t firstKept = backend.soundsPlayed - sounds.size();
    const Wenlo::Audio* catalogue = Wenlo::Audio::instance();
    Json keys = Json::array();
    for (uint64_t n = std::max(soundsReported_, firstKept); n < backend.soundsPlayed && catalogue;
         ++n) {
        const auto& list = catalogue->audioList;
        const std::string& clip = sounds[static_cast<size_t>(n - firstKept)].clip;
        // The recorder holds clips while scripts get catalogue keys. When several entries share a
        // clip the first one's key is used, and a clip with no entry is left out.
        auto entry = std::find_if(list.begin(), list.end(),
                                  [&](const Wenlo::AudioData& data) { return data.clip == clip; });
        if (entry != list.end()) keys.push_back(entry->key);
    }
    // The mark moves to the full count, so sounds that were dropped or had no key are not looked
    // at again.
    soundsReported_ = backend.soundsPlayed;
    return keys;
}

Json GameStateJson::NewLogLines() {
    const auto& entries = Engine::Debug::Entries();
    uint64_t written = Engine::Debug::Written();
    uint64_t firstKept = written - entries.size();
    Json lines = Json::array();
    for (uint64_t line = std::max(linesReported_, firstKept); line < written; ++line)
        lines.push_back(entries[static_cast<size_t>(line - firstKept)].text);
    linesReported_ = written;
    return lines;
}

// Uses no member of the object, so it needs no AppDriver. It replaces these five keys in state and
// leaves the others alone.
void GameStateJson::AddGame(Json& state, const Engine::Scene& scene) {
    state["records"] = Records();
    state["backups"] = Backups();
    state["board"] = Board();
    state["ui"] = Screen(scene);
    state["autoPlay"] = ExtrasStateJson::AutoPlay();
}

Json GameStateJson::Next() {
    Json state;
    state["frame"] = Engine::Time::frameCount();
    state["time"] = Engine::Time::timeAsDouble();
    state["paused"] = driver_.app().paused();
    state["screen"] = SurfaceJson();
    AddGame(state, driver_.scene());
    const Engine::HeadlessBackend* recorder = driver_.recorder();
    // Reminders are read from the headless recorder, so the value is null in a run without one.
    state["reminder"] = recorder ? TimeAwayJson::Reminder(recorder->reminders) : Json(nullptr);
    state["ads"] = AdsStateJson();
    state["sounds"] = NewSounds();
    // Taken last, so a line logged while the rest was being gathered still belongs to this state.
    state["log"] = NewLogLines();
    return state;
}
