#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/String.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Statics.h"

namespace Wenlo {

// A settings asset: part of the app's resources, loaded on first use by its type name.
class ScriptableSingletonBase {
  public:
    virtual ~ScriptableSingletonBase() = default;
    virtual void OnInitialized() = 0;
};

// T names its asset with `static constexpr std::string_view typeName` and reads its fields
// with an ADL `from_json(const nlohmann::ordered_json&, T&)`.
template <class T> class ScriptableSingleton : public ScriptableSingletonBase {
  public:
    static inline bool IsInitialized = false;

    static std::string_view resourceName() { return T::typeName; }

    // The asset, loaded on first access; null while it is missing (each access tries again).
    static T* instance() {
        if (!_instance) _instance = Load();
        return _instance.get();
    }

    // Runs OnInitialized once in the app's life.
    static void Init() {
        if (IsInitialized) return;
        IsInitialized = true;
        if (T* asset = instance()) asset->OnInitialized();
    }

    void OnInitialized() override {
        Engine::Debug::Log(
            String::color(String::format("{0} Initialized", resourceName()), Engine::Colors::blue));
    }

  private:
    static std::unique_ptr<T> Load() {
        RegisterReset();
        auto json = Engine::Resources::LoadJson(resourceName());
        if (!json) return nullptr;
        auto asset = std::make_unique<T>();
        try {
            json->get_to(*asset);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Asset \"" + std::string(resourceName()) +
                                    "\" is damaged: " + e.what());
            return nullptr;
        }
        return asset;
    }

    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        Engine::Statics::OnReset([] {
            _instance.reset();
            IsInitialized = false;
        });
    }

    static inline std::unique_ptr<T> _instance;
};

} // namespace Wenlo
