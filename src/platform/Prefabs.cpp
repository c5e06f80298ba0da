/*
 * Keeps factories in one map sorted by name and runs them on request.
 */
#include "platform/Prefabs.h"

#include <map>

#include "platform/MissingName.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

namespace Engine {
namespace {
// Built on first use, so a registration during static initialization finds it ready. The
// transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, Prefabs::Factory, std::less<>>& Registry() {
    static std::map<std::string, Prefabs::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void Prefabs::Register(std::string name, Factory factory) {
    // A name registered again replaces its factory.
    Registry()[std::move(name)] = std::move(factory);
}

bool Prefabs::Has(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registry())
        names.push_back(entry.first);
    return names;
}

GameObject& Prefabs::Instantiate(std::string_view name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        MissingName("Template", name);
        // Where MissingName returns, the caller still gets an object under the parent.
        return GameObject::Create(std::string(name) + " (missing template)", parent);
    }
    // Stays open until the factory has returned.
    Scene::Construction construction(Scene::active());
    return it->second(parent);
}

void Prefabs::Clear() {
    Registry().clear();
}

ENGINE_ON_RESET(ForgetTemplates) {
    Prefabs::Clear();
}

} // namespace Engine
