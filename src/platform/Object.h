#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

// Debug and sanitizer builds stop at a dereferenced empty handle; release builds read null.
#ifndef NDEBUG
#define ENGINE_CHECKED_HANDLES 1
#else
#define ENGINE_CHECKED_HANDLES 0
#endif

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

// Prints which handle type was empty and aborts.
[[noreturn]] void EmptyHandleDereferenced(const std::type_info& type);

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
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() {
        target_ = nullptr;
        life_.reset();
    }

  private:
    T* checked() const {
        T* target = get();
        if constexpr (ENGINE_CHECKED_HANDLES)
            if (!target) EmptyHandleDereferenced(typeid(T));
        return target;
    }

    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace Engine
