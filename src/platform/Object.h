#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

// Base of everything the scene owns. Each object carries a life token so that weak
// handles (Ref) can tell whether it still exists.
class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<char>& lifeToken() const { return life_; }

  private:
    std::shared_ptr<char> life_;
};

// A weak handle to a scene object or component. Reads as empty once its target is destroyed.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() {
        target_ = nullptr;
        life_.reset();
    }

  private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace Engine
