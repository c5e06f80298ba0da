#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "foundation/Device.h"
#include "foundation/File.h"
#include "platform/Color.h"

namespace Wenlo {

namespace PrefsType {

// A reference to a picture, kept as its asset name.
struct SpriteRef {
    std::string name;
    bool operator==(const SpriteRef&) const = default;
};
// A reference to a material asset; no store of PlayerPrefs holds these.
struct MaterialRef {
    std::string name;
    bool operator==(const MaterialRef&) const = default;
};

// Logs "[PlayerPrefs]Created key [KEY]" when the file settings ask for info lines.
void LogCreatedKey(std::string_view key);

// Two parallel lists: Values[i] belongs to Keys[i]; no key occurs twice.
template <class T> class KeyValuePair {
  public:
    std::vector<std::string> Keys;
    std::vector<T> Values;

    void InitKey(std::string_view key, const T& defaultValue) {
        if (HasKey(key)) return;
        Keys.emplace_back(key);
        Values.push_back(defaultValue);
        LogCreatedKey(key);
    }
    // The value of key; throws std::out_of_range when there is no such key.
    T Get(std::string_view key) const {
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key) return Values[i];
        throw std::out_of_range("key not found: " + std::string(key));
    }
    // Stores value at every entry of key; nothing when there is none.
    void Set(std::string_view key, const T& value) {
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key) Values[i] = value;
    }
    bool HasKey(std::string_view key) const {
        for (const auto& k : Keys)
            if (k == key) return true;
        return false;
    }
    void Delete(std::string_view key) {
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key) {
                Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(i));
                Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Clear() {
        Keys.clear();
        Values.clear();
    }
};

class IntPrefs : public KeyValuePair<int32_t> {};
class StringPrefs : public KeyValuePair<std::string> {};
class FloatPrefs : public KeyValuePair<float> {};
class BoolPrefs : public KeyValuePair<bool> {};
class QuaternionPrefs : public KeyValuePair<glm::quat> {};
class Vector2Prefs : public KeyValuePair<glm::vec2> {};
class Vector3Prefs : public KeyValuePair<glm::vec3> {};
class SpritePrefs : public KeyValuePair<SpriteRef> {};
class ColorPrefs : public KeyValuePair<Engine::Color> {};
class Color32Prefs : public KeyValuePair<Engine::Color32> {};
class MaterialPrefs : public KeyValuePair<MaterialRef> {};

} // namespace PrefsType

// The game's own typed key/value store, saved as the record "(PlayerPrefs).ea".
class PlayerPrefs : public Serializable<PlayerPrefs> {
  public:
    static constexpr std::string_view typeName = "PlayerPrefs";

    PrefsType::IntPrefs Int;
    PrefsType::StringPrefs String;
    PrefsType::FloatPrefs Float;
    PrefsType::BoolPrefs Bool;
    PrefsType::QuaternionPrefs Quaternion;
    PrefsType::Vector2Prefs Vector2;
    PrefsType::Vector3Prefs Vector3;
    PrefsType::SpritePrefs Sprite;
    PrefsType::ColorPrefs Color;
    PrefsType::Color32Prefs Color32;

    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    // As GetInt, looking first at the entry `slot` names, which the caller keeps between
    // reads of one key and this sets to where the key was found: a row that reads its count
    // at every refresh needs no walk while the store keeps its order.
    static int32_t GetInt(std::string_view key, int32_t defaultValue, size_t& slot);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, const std::string& defaultValue);
    static void SetString(std::string_view key, const std::string& value);
    // The Quaternion store is reached only through its field: these three leave it alone.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

void to_json(nlohmann::ordered_json& json, const PlayerPrefs& prefs);
void from_json(const nlohmann::ordered_json& json, PlayerPrefs& prefs);

} // namespace Wenlo
