#include "foundation/PlayerPrefs.h"

#include "platform/Log.h"

namespace Wenlo {

namespace PrefsType {
void LogCreatedKey(std::string_view key) {
    if (Device::settings().logs(LogType::Info))
        Engine::Debug::Log("[PlayerPrefs]Created key [" + std::string(key) + "]");
}
} // namespace PrefsType

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    auto& store = instance().Int;
    store.InitKey(key, defaultValue);
    return store.Get(key);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    auto& store = instance().Int;
    store.InitKey(key, 0);
    store.Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto& store = instance().Float;
    store.InitKey(key, defaultValue);
    return store.Get(key);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    auto& store = instance().Float;
    store.InitKey(key, 0);
    store.Set(key, value);
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    auto& store = instance().Bool;
    store.InitKey(key, defaultValue);
    return store.Get(key);
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    auto& store = instance().Bool;
    store.InitKey(key, false);
    store.Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    auto& store = instance().String;
    store.InitKey(key, defaultValue);
    return store.Get(key);
}

void PlayerPrefs::SetString(std::string_view key, const std::string& value) {
    auto& store = instance().String;
    store.InitKey(key, "");
    store.Set(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PlayerPrefs& p = instance();
    return p.Int.HasKey(key) || p.Float.HasKey(key) || p.String.HasKey(key) ||
           p.Bool.HasKey(key) || p.Vector2.HasKey(key) || p.Vector3.HasKey(key) ||
           p.Sprite.HasKey(key) || p.Color.HasKey(key) || p.Color32.HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs& p = instance();
    p.Int.Delete(key);
    p.Float.Delete(key);
    p.String.Delete(key);
    p.Bool.Delete(key);
    p.Vector2.Delete(key);
    p.Vector3.Delete(key);
    p.Sprite.Delete(key);
    p.Color.Delete(key);
    p.Color32.Delete(key);
}

void PlayerPrefs::DeleteAll() {
    PlayerPrefs& p = instance();
    p.Int.Clear();
    p.Bool.Clear();
    p.Float.Clear();
    p.String.Clear();
    p.Vector2.Clear();
    p.Vector3.Clear();
    p.Sprite.Clear();
    p.Color.Clear();
    p.Color32.Clear();
}

} // namespace Wenlo
