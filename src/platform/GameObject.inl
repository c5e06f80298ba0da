#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/Transform.h"

namespace Engine {

// Whether some class from Component down to T declares the step. A step T cannot name from
// here (not public) counts as declared: the scene then calls it to be safe.
template <class T> constexpr bool kDeclaresUpdate = !requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T> constexpr bool kDeclaresLateUpdate = !requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T> constexpr bool kDeclaresOnEnable = !requires {
    requires std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>;
};
template <class T> constexpr bool kDeclaresOnDisable = !requires {
    requires std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>;
};

template <class T, class... A> T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& added = *component;
    added.updates_ = kDeclaresUpdate<T>;
    added.lateUpdates_ = kDeclaresLateUpdate<T>;
    added.switches_ = kDeclaresOnEnable<T> || kDeclaresOnDisable<T>;
    Attach(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            // A final class is matched by its exact type, without a cast's walk of the tree.
            if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
        } else if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (Transform* child : transform_->children()) {
        auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

} // namespace Engine
