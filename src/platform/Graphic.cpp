/*
 * Passes changes of the raycast flag on to the host, and keeps a material's floats in a list
 * searched by name.
 */
#include "platform/Graphic.h"

#include "platform/ObjectHost.h"

namespace Engine {

void Graphic::SetRaycastTarget(bool catches) {
    if (catches == raycastTarget_) return;
    raycastTarget_ = catches;
    host().ScreenTreeChanged();
}

void Material::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : floats_)
        if (key == name) {
            stored = value;
            return;
        }
    // Reached only when no entry has the name, so names stay unique and the lookups may stop at
    // the first match.
    floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, stored] : floats_)
        if (key == name) return stored;
    return fallback;
}

bool Material::HasFloat(std::string_view name) const {
    for (const auto& entry : floats_)
        if (entry.first == name) return true;
    return false;
}

} // namespace Engine
