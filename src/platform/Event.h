#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TypeName.h"

namespace Engine {

template <class Signature> class Event;

// A listener list. Listeners added as (object, member function) are removed by that same
// identity; plain functions by the id Add returns. Invoking walks a snapshot, so a listener
// that adds or removes listeners does not disturb the call in progress. Each listener keeps
// the type of its object or function, so callers can say in a log line who answered (the name
// is spelled out then: demangling every listener's cost a start more than its log lines).
template <class R, class... Args> class Event<R(Args...)> {
  public:
    using Function = std::function<R(Args...)>;
    using MemberKey = std::array<unsigned char, 16>;

    struct Listener {
        const void* object = nullptr;
        MemberKey member{};
        uint64_t id = 0;
        Function call;
        const std::type_info* type = nullptr;
        std::string name() const { return TypeName(*type); }
    };
    using List = std::vector<Listener>;

    template <class C> void Add(C* object, R (C::*member)(Args...)) {
        Append({object, KeyOf(member), 0,
                [object, member](Args... args) -> R {
                    return (object->*member)(std::forward<Args>(args)...);
                },
                &typeid(C)});
    }

    template <class C> void Remove(C* object, R (C::*member)(Args...)) {
        MemberKey key = KeyOf(member);
        EraseFirst([&](const Listener& l) { return l.object == object && l.member == key; });
    }

    uint64_t Add(Function function) {
        uint64_t id = ++nextId_;
        const std::type_info* type = &function.target_type();
        Append({nullptr, {}, id, std::move(function), type});
        return id;
    }

    void Remove(uint64_t id) {
        EraseFirst([&](const Listener& l) { return l.id == id; });
    }

    void Invoke(Args... args) const requires std::is_void_v<R> {
        std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& listener : *snapshot)
            listener.call(args...);
    }

    std::shared_ptr<const List> Snapshot() const { return listeners_; }
    bool empty() const { return listeners_->empty(); }
    size_t size() const { return listeners_->size(); }
    void Clear() { listeners_ = std::make_shared<const List>(); }

  private:
    template <class M> static MemberKey KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey));
        MemberKey key{};
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }

    void Append(Listener listener) {
        auto copy = std::make_shared<List>(*listeners_);
        copy->push_back(std::move(listener));
        listeners_ = std::move(copy);
    }

    template <class Pred> void EraseFirst(Pred pred) {
        for (size_t i = 0; i < listeners_->size(); ++i) {
            if (!pred((*listeners_)[i])) continue;
            auto copy = std::make_shared<List>(*listeners_);
            copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
            listeners_ = std::move(copy);
            return;
        }
    }

    std::shared_ptr<const List> listeners_ = std::make_shared<const List>();
    uint64_t nextId_ = 0;
};

} // namespace Engine
