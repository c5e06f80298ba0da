#include "foundation/PlayerPrefs.h"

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
    return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}
Json Value(const glm::vec2& v) {
    return {{"x", v.x}, {"y", v.y}};
}
Json Value(const glm::vec3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
Json Value(const PrefsType::SpriteRef& s) {
    return s.name;
}
Json Value(const Engine::Color& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
Json Value(const Engine::Color32& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void Read(const Json& j, int32_t& v) {
    v = j.get<int32_t>();
}
void Read(const Json& j, std::string& v) {
    v = j.get<std::string>();
}
void Read(const Json& j, float& v) {
    v = j.get<float>();
}
void Read(const Json& j, bool& v) {
    v = j.get<bool>();
}
void Read(const Json& j, glm::quat& q) {
    q = glm::quat(j.at("w").get<float>(), j.at("x").get<float>(), j.at("y").get<float>(),
                  j.at("z").get<float>());
}
void Read(const Json& j, glm::vec2& v) {
    v = {j.at("x").get<float>(), j.at("y").get<float>()};
}
void Read(const Json& j, glm::vec3& v) {
    v = {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}
void Read(const Json& j, PrefsType::SpriteRef& s) {
    s.name = j.get<std::string>();
}
void Read(const Json& j, Engine::Color& c) {
    c = {j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(),
         j.at("a").get<float>()};
}
void Read(const Json& j, Engine::Color32& c) {
    c = {j.at("r").get<uint8_t>(), j.at("g").get<uint8_t>(), j.at("b").get<uint8_t>(),
         j.at("a").get<uint8_t>()};
}

template <class T> Json Store(const PrefsType::KeyValuePair<T>& store) {
    Json values = Json::array();
    for (const T& v : store.Values)
        values.push_back(Value(v));
    return {{"Keys", store.Keys}, {"Values", values}};
}

template <class T>
void ReadStore(const Json& json, const char* key, PrefsType::KeyValuePair<T>& store) {
    auto found = json.find(key);
    if (found == json.end()) return;
    std::vector<std::string> keys = found->at("Keys").get<std::vector<std::string>>();
    const Json& values = found->at("Values");
    if (values.size() != keys.size()) throw std::runtime_error(std::string(key) + ": lists differ");
    store.Clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        T value{};
        Read(values[i], value);
        store.Keys.push_back(keys[i]);
        store.Values.push_back(value);
    }
}

} // namespace

void to_json(nlohmann::ordered_json& json, const PlayerPrefs& p) {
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

} // namespace Wenlo
