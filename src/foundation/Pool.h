#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "foundation/ManagerSingleton.h"
#include "foundation/PoolList.h"
#include "foundation/ScriptableSingleton.h"
#include "platform/GameObject.h"

namespace Wenlo {

struct PoolData {
    std::string key;        // a PoolList member's name
    int32_t poolAmount = 0; // copies made at start
    std::string source;     // template copied
};

// Copies of short-lived effects, made up front and handed out on request. A copy is idle
// while switched off; its user gives it back by switching it off. The pool only grows.
class Pool : public ScriptableSingleton<Pool> {
  public:
    static constexpr std::string_view typeName = "Pool";

    std::vector<PoolData> initData;
    std::map<std::string, int32_t, std::less<>> poolHolder;
    std::vector<std::vector<Engine::Ref<Engine::GameObject>>> poolList;
    Engine::Ref<Engine::GameObject> inst;

    // An idle copy switched to `active` (a new copy, in its template's state, when none is
    // idle), as its component T. Null when the kind is not in the pool or lacks T.
    template <class T> static T* GetPool(PoolList key, bool active) {
        Engine::GameObject* copy = Take(key, active);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetPool(PoolList key, const glm::vec3& position, const glm::quat& rotation) {
        Engine::GameObject* copy = Take(key, true);
        if (!copy) return nullptr;
        Place(*copy, position, rotation);
        return copy->GetComponent<T>();
    }
    static Engine::Transform* GetPool(PoolList key, const glm::vec3& position,
                                      const glm::quat& rotation);

    // Switches off the first `amount` copies, except those `exclude` keeps, each of which
    // lets the scan go one further.
    template <class T>
    static void CollectPool(PoolList key, int32_t amount, const std::function<bool(T*)>& exclude) {
        auto* list = ListOf(key);
        if (!list) return;
        size_t n = std::min(static_cast<size_t>(std::max(amount, 0)), list->size());
        for (size_t p = 0; p < n; ++p) {
            Engine::GameObject* copy = (*list)[p].get();
            if (!copy || !copy->activeSelf()) continue;
            if (exclude(copy->GetComponent<T>()))
                n = std::min(n + 1, list->size());
            else
                copy->SetActive(false);
        }
    }

    static void DisableAll();

    void OnInitialized() override;

  private:
    static std::vector<Engine::Ref<Engine::GameObject>>* ListOf(PoolList key);
    static Engine::GameObject* Take(PoolList key, bool active);
    static void Place(Engine::GameObject& copy, const glm::vec3& position,
                      const glm::quat& rotation);
    Engine::GameObject& Copy(size_t index);

    // Each kind's list in poolList, or -1: found once, not by its name on every request.
    std::array<int32_t, PoolKindCount> listOfKind_ = [] {
        std::array<int32_t, PoolKindCount> none;
        none.fill(-1);
        return none;
    }();
};

void from_json(const nlohmann::ordered_json& json, Pool& pool);

// Brings the pool up while the scene is created.
class PoolInitiator : public ManagerSingleton<PoolInitiator> {
  public:
    void Awake() override;
};

} // namespace Wenlo
