/*
 * Keeps ready-made copies of game objects and hands them out by kind. from_json fills initData,
 * OnInitialized makes the switched-off copies, and Take later returns an idle one or adds another.
 * An entry's index in initData is also its index in poolList, and listOfKind_ holds that index for
 * each kind, so neither list may be reordered once the pool is set up.
 */
#include "foundation/Pool.h"

#include <cstdint>
#include <stdexcept>

#include "platform/AssetFields.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"

namespace Wenlo {

namespace {

// A count that does not fit is an error, not a wrapped-around number of copies.
int32_t Amount(const nlohmann::ordered_json& value) {
    // Unsigned values are compared as uint64_t, since a huge one would turn negative as int64_t.
    // 2147483648 is refused, and so is 2.0, which is not stored as an integer; -3 passes and
    // simply makes no copies.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned()
             ? value.get<uint64_t>() > INT32_MAX
             : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX))
        throw std::runtime_error("poolAmount " + value.dump() + " is not a 32-bit whole number");
    return static_cast<int32_t>(value.get<int64_t>());
}

} // namespace

void from_json(const nlohmann::ordered_json& json, Pool& pool) {
    const auto& list = Engine::AssetObjects(json, "initData", "");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "initData[" + std::to_string(i) + "]";
        pool.initData.push_back({Engine::AssetText(list[i], "key", at),
                                 Amount(Engine::AssetField(list[i], "poolAmount", at)),
                                 Engine::AssetText(list[i], "source", at)});
    }
}

Engine::GameObject& Pool::Copy(size_t index) {
    Engine::GameObject& copy = Engine::Prefabs::Instantiate(initData[index].source, nullptr);
    // Keeps the copy across scene loads, since the pool goes on referring to it.
    copy.DontDestroyOnLoad();
    inst = Engine::Ref<Engine::GameObject>(copy);
    return copy;
}

void Pool::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    for (size_t i = 0; i < initData.size(); ++i) {
        // emplace fails for a key already present, so the first entry keeps the kind. With "Coin"
        // at 0 and 2, listOfKind_ stays at 0 for Coin.
        if (!poolHolder.emplace(initData[i].key, static_cast<int32_t>(i)).second)
            Engine::Debug::LogError("Pool: the kind \"" + initData[i].key + "\" is listed twice");
        else
            for (size_t kind = 0; kind < PoolKindCount; ++kind)
                if (NameOf(static_cast<PoolList>(kind)) == initData[i].key)
                    listOfKind_[kind] = static_cast<int32_t>(i);
        // Added for a repeated key too; without it the later lists would no longer line up with
        // initData.
        poolList.emplace_back();
        for (int32_t n = 0; n < initData[i].poolAmount; ++n) {
            Engine::GameObject& copy = Copy(i);
            copy.SetActive(false);
            poolList[i].emplace_back(copy);
        }
    }
}

std::vector<Engine::Ref<Engine::GameObject>>* Pool::ListOf(PoolList key) {
    if (Pool* pool = instance()) {
        const int32_t list = pool->listOfKind_[static_cast<size_t>(key)];
        // Points into poolList itself, so that Take can append to the list.
        if (list >= 0) return &pool->poolList[static_cast<size_t>(list)];
    }
    Engine::Debug::LogError("Pool has no kind \"" + std::string(NameOf(key)) + "\"");
    return nullptr;
}

Engine::GameObject* Pool::Take(PoolList key, bool active) {
    auto* list = ListOf(key);
    if (!list) return nullptr;
    const size_t count = list->size();
    for (size_t i = 0; i < count; ++i) {
        Engine::GameObject* copy = (*list)[i].get();
        // A reference whose object is gone gives null and is passed over; its slot stays in the
        // list.
        if (copy && !copy->activeSelf()) {
            // With active false the copy still counts as idle, and the next Take of this kind
            // returns it again unless the caller has switched it on.
            copy->SetActive(active);
            return copy;
        }
    }
    // The instance and the index are both valid here, because ListOf has returned a list.
    Pool& pool = *instance();
    size_t index = static_cast<size_t>(pool.listOfKind_[static_cast<size_t>(key)]);
    Engine::GameObject& copy = pool.Copy(index);
    list->emplace_back(copy);
    return &copy;
}

void Pool::Place(Engine::GameObject& copy, const glm::vec3& position, const glm::quat& rotation) {
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
}

Engine::Transform* Pool::GetPool(PoolList key, const glm::vec3& position,
                                 const glm::quat& rotation) {
    // The explicit template argument selects the template in the header; without it this overload
    // would call itself.
    return GetPool<Engine::Transform>(key, position, rotation);
}

void Pool::DisableAll() {
    Pool* pool = instance();
    if (!pool) return;
    for (auto& list : pool->poolList)
        for (auto& copy : list)
            if (Engine::GameObject* live = copy.get()) live->SetActive(false);
}

void PoolInitiator::Awake() {
    ManagerSingleton::Awake();
    Pool::Init();
}

} // namespace Wenlo
