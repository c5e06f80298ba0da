/*
 * Puts the five saved record types behind one untyped description, so tools can handle a record by
 * name without its C++ type. Kind turns a sample into the shape and binds the two functions to
 * templates for that type. The table is built on first use and then kept unchanged, so pointers
 * into it stay valid.
 */
#include "tools/RecordKinds.h"

#include <algorithm>

#include "foundation/File.h"
#include "foundation/PlayerPrefs.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"

namespace {

using Json = nlohmann::ordered_json;

template <class T> Json ToJson(const T& record) {
    Json json;
    to_json(json, record);
    return json;
}

// The result is written from a fresh record's own fields, so anything in json that the record does
// not hold is gone from it.
template <class T> Json Reread(const Json& json) {
    T record;
    from_json(json, record);
    return ToJson(record);
}

// The record built here is thrown away; only the lines that describe the changes are returned.
template <class T> std::vector<std::string> LoadChanges(const Json& json) {
    T record;
    return Wenlo::File::Build(json, record);
}

template <class T> RecordKind Kind(const T& sample) {
    return {T::typeName, ToJson(sample), &Reread<T>, &LoadChanges<T>};
}

// The list needs one entry because CheckRecordShape compares list entries with the first one in
// the shape and leaves them unchecked when there is none.
GameData SampleGameData() {
    GameData data;
    data.catDatas.push_back({0, 0, false, false});
    return data;
}

// Each of the ten typed stores gets one key and one value, so the shape shows how every value type
// looks in JSON.
Wenlo::PlayerPrefs SamplePrefs() {
    Wenlo::PlayerPrefs prefs;
    prefs.Int.Keys = {"k"};
    prefs.Int.Values = {0};
    prefs.String.Keys = {"k"};
    prefs.String.Values = {""};
    prefs.Float.Keys = {"k"};
    prefs.Float.Values = {0.5f};
    prefs.Bool.Keys = {"k"};
    prefs.Bool.Values = {false};
    prefs.Quaternion.Keys = {"k"};
    prefs.Quaternion.Values = {glm::quat(1.0f, 0.5f, 0.5f, 0.5f)};
    prefs.Vector2.Keys = {"k"};
    prefs.Vector2.Values = {glm::vec2(0.5f)};
    prefs.Vector3.Keys = {"k"};
    prefs.Vector3.Values = {glm::vec3(0.5f)};
    prefs.Sprite.Keys = {"k"};
    prefs.Sprite.Values = {Wenlo::PrefsType::SpriteRef{""}};
    prefs.Color.Keys = {"k"};
    prefs.Color.Values = {Engine::Color{0.5f, 0.5f, 0.5f, 0.5f}};
    prefs.Color32.Keys = {"k"};
    prefs.Color32.Values = {Engine::Color32{0, 0, 0, 0}};
    return prefs;
}

} // namespace

const std::vector<RecordKind>& RecordKinds() {
    static const std::vector<RecordKind> kinds = {
        Kind(SampleGameData()),    Kind(AchievementData{}), Kind(OfflineData{}),
        Kind(DoubleSpeedRecord{}), Kind(SamplePrefs()),
    };
    return kinds;
}

const RecordKind* FindRecordKind(std::string_view name) {
    const auto& kinds = RecordKinds();
    auto found = std::find_if(kinds.begin(), kinds.end(),
                              [&](const RecordKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

std::string RecordText(const Json& json) {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
