/*
 * Converts the PlayerPrefs stores to JSON and back. Each store becomes an object of two arrays,
 * "Keys" and "Values", whose entries belong together by position. Writing goes from to_json
 * through Store to the Value overload for the element type. Reading goes from from_json through
 * ReadStore to the matching Read overload, which throws through Strict or at() on a bad value, and
 * ReadStore turns that into a report and goes on with the next pair. A Value and Read pair must
 * agree on field names, or saved values no longer load.
 */
#include "foundation/PlayerPrefs.h"

#include <algorithm>

#include "foundation/JsonField.h"

namespace Wenlo {
namespace {

using Json = nlohmann::ordered_json;

Json Value(int32_t v) {
    return v;
}
Json Value(const std::string& v) {
    return v;
}
Json Value(float v) {
    return v;
}
Json Value(bool v) {
    return v;
}
Json Value(const glm::quat& q) {
    // A braced list of pairs that each start with a string becomes a JSON object, not an array;
    // the Read overload looks the parts up by these names.
    return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}
Json Value(const glm::vec2& v) {
    return {{"x", v.x}, {"y", v.y}};
}
Json Value(const glm::vec3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
Json Value(const PrefsType::SpriteRef& s) {
    // Only the name is saved, as a plain string, and Read restores nothing else.
    return s.name;
}
Json Value(const Engine::Color& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
Json Value(const Engine::Color32& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

// Each throws when the value is not of its type, or does not fit it.
template <class V> V Strict(const Json& j) {
    V value{};
    // The exception ends the reading of one value only: ReadStore catches it for each pair.
    if (!ReadValue(j, value)) throw std::invalid_argument("not of the store's type");
    return value;
}

void Read(const Json& j, int32_t& v) {
    v = Strict<int32_t>(j);
}
void Read(const Json& j, std::string& v) {
    v = Strict<std::string>(j);
}
void Read(const Json& j, float& v) {
    v = Strict<float>(j);
}
void Read(const Json& j, bool& v) {
    v = Strict<bool>(j);
}
void Read(const Json& j, glm::quat& q) {
    // The constructor takes w first, unlike the x, y, z, w order in which Value writes the parts.
    // A missing part makes at() throw, so a quaternion is never half read.
    q = glm::quat(Strict<float>(j.at("w")), Strict<float>(j.at("x")), Strict<float>(j.at("y")),
                  Strict<float>(j.at("z")));
}
void Read(const Json& j, glm::vec2& v) {
    v = {Strict<float>(j.at("x")), Strict<float>(j.at("y"))};
}
void Read(const Json& j, glm::vec3& v) {
    v = {Strict<float>(j.at("x")), Strict<float>(j.at("y")), Strict<float>(j.at("z"))};
}
void Read(const Json& j, PrefsType::SpriteRef& s) {
    s.name = Strict<std::string>(j);
}
void Read(const Json& j, Engine::Color& c) {
    c = {Strict<float>(j.at("r")), Strict<float>(j.at("g")), Strict<float>(j.at("b")),
         Strict<float>(j.at("a"))};
}
void Read(const Json& j, Engine::Color32& c) {
    c = {Strict<uint8_t>(j.at("r")), Strict<uint8_t>(j.at("g")), Strict<uint8_t>(j.at("b")),
         Strict<uint8_t>(j.at("a"))};
}

template <class T> Json Store(const PrefsType::KeyValuePair<T>& store) {
    // Starts as an array, not as null, so that an empty store is written as [] and passes the
    // is_array check in ReadStore.
    Json values = Json::array();
    for (const T& v : store.Values)
        values.push_back(Value(v));
    return {{"Keys", store.Keys}, {"Values", values}};
}

// One store at a time, one pair at a time: what can't be read is left out and reported, the
// rest is kept. Lists of different lengths keep the pairs up to the shorter one.
template <class T>
void ReadStore(const Json& json, const char* key, PrefsType::KeyValuePair<T>& store) {
    auto found = json.find(key);
    // A store that the JSON lacks keeps what it holds; so do all stores when json is not an
    // object, as find then returns end().
    if (found == json.end()) return;
    FieldProblems::Scope scope(key);
    std::vector<std::string> keys;
    // is_object must be tested first, because value() throws on anything but an object.
    if (!found->is_object() || !ReadValue(found->value("Keys", Json()), keys)) {
        FieldProblems::Report("Keys", found->is_object() ? found->value("Keys", Json()) : *found,
                              Json::array());
        return;
    }
    auto values = found->find("Values");
    if (values == found->end() || !values->is_array()) {
        FieldProblems::Report("Values", values == found->end() ? Json() : *values, Json::array());
        return;
    }
    if (values->size() != keys.size())
        FieldProblems::Note("Values", "has " + std::to_string(values->size()) + " values for " +
                                          std::to_string(keys.size()) +
                                          " keys; the pairs up to the shorter list are kept");
    // Cleared only now that both lists are known to be usable; the earlier returns leave the
    // store's contents as they were.
    store.Clear();
    for (size_t i = 0; i < std::min(keys.size(), values->size()); ++i) {
        T value{};
        try {
            Read((*values)[i], value);
        } catch (const std::exception&) {
            FieldProblems::ReportDropped(
                "Values[" + std::to_string(i) + "] of key \"" + keys[i] + "\"", (*values)[i]);
            // Skips the key along with its value, which keeps both lists in step. For an Int store
            // with keys a, b, c and values 1, "x", 3, the result is a = 1 and c = 3.
            continue;
        }
        store.Keys.push_back(keys[i]);
        store.Values.push_back(value);
    }
}

} // namespace

void to_json(nlohmann::ordered_json& json, const PlayerPrefs& p) {
    // These names must match those in from_json; a store renamed on one side only would be taken
    // for a missing one.
    json = {{"Int", Store(p.Int)},
            {"String", Store(p.String)},
            {"Float", Store(p.Float)},
            {"Bool", Store(p.Bool)},
            {"Quaternion", Store(p.Quaternion)},
            {"Vector2", Store(p.Vector2)},
            {"Vector3", Store(p.Vector3)},
            {"Sprite", Store(p.Sprite)},
            {"Color", Store(p.Color)},
            {"Color32", Store(p.Color32)}};
}

void from_json(const nlohmann::ordered_json& json, PlayerPrefs& p) {
    // The stores are read independently, so a store with unusable lists does not keep the later
    // ones from loading.
    ReadStore(json, "Int", p.Int);
    ReadStore(json, "String", p.String);
    ReadStore(json, "Float", p.Float);
    ReadStore(json, "Bool", p.Bool);
    ReadStore(json, "Quaternion", p.Quaternion);
    ReadStore(json, "Vector2", p.Vector2);
    ReadStore(json, "Vector3", p.Vector3);
    ReadStore(json, "Sprite", p.Sprite);
    ReadStore(json, "Color", p.Color);
    ReadStore(json, "Color32", p.Color32);
}

namespace {
// Initialised for the sake of the call, which runs during static initialization.
const bool known = File::KnowsRecord<PlayerPrefs>();
} // namespace

} // namespace Wenlo
