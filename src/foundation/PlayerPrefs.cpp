#include "foundation/PlayerPrefs.h"

#include <algorithm>

#include "platform/Log.h"

namespace Wenlo {

namespace PrefsType {
void LogCreatedKey(std::string_view key) {
    if (Device::settings().logs(LogType::Info))
        Engine::Debug::Log("[PlayerPrefs]Created key [" + std::string(key) + "]");
}
} // namespace PrefsType

namespace {
// Get creates the key with the caller's default; Set creates it with the store's own.
// Compared in place, not by a call: the shop's keys are a digit or two.
bool SameKey(const std::string& stored, std::string_view key) {
    if (stored.size() != key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (stored[i] != key[i]) return false;
    return true;
}

template <class T>
T Get(PrefsType::KeyValuePair<T>& store, std::string_view key, const T& fallback) {
    // One walk for a key that is there (the shop asks for every row's price each time).
    for (size_t i = 0; i < store.Keys.size(); ++i)
        if (SameKey(store.Keys[i], key)) return store.Values[i];
    store.InitKey(key, fallback);
    return store.Get(key);
}
// A slot that no longer holds the key: read as the plain read does and find its first entry.
// Apart from the slot's own test, which then needs no registers of its own kept.
[[gnu::noinline]] int32_t GetAndFindSlot(PrefsType::IntPrefs& store, std::string_view key,
                                         int32_t defaultValue, size_t& slot) {
    const int32_t value = Get(store, key, defaultValue);
    // The first entry of the key, as the walk reads it (a damaged file may hold it twice).
    for (size_t i = 0; i < store.Keys.size(); ++i)
        if (SameKey(store.Keys[i], key)) {
            slot = i;
            break;
        }
    return value;
}

template <class T>
void Set(PrefsType::KeyValuePair<T>& store, std::string_view key, const T& value) {
    store.InitKey(key, T{});
    store.Set(key, value);
}
} // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Get(instance().Int, key, defaultValue);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue, size_t& slot) {
    PrefsType::IntPrefs& store = instance().Int;
    // The entry itself tells whether the slot still holds the key: no change of the store
    // (a restored save, a delete, a write to its lists) can leave a stale answer.
    if (slot < store.Keys.size() && slot < store.Values.size() && SameKey(store.Keys[slot], key))
        return store.Values[slot];
    return GetAndFindSlot(store, key, defaultValue, slot);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Set(instance().Int, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(instance().Float, key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(instance().Float, key, value);
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Get(instance().Bool, key, defaultValue);
}
void PlayerPrefs::SetBool(std::string_view key, bool value) {
    Set(instance().Bool, key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    return Get(instance().String, key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, const std::string& value) {
    Set(instance().String, key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PlayerPrefs& p = instance();
    return p.Int.HasKey(key) || p.Float.HasKey(key) || p.String.HasKey(key) || p.Bool.HasKey(key) ||
           p.Vector2.HasKey(key) || p.Vector3.HasKey(key) || p.Sprite.HasKey(key) ||
           p.Color.HasKey(key) || p.Color32.HasKey(key);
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
