/*
 * Supplies the config tests with input: the shipped asset is loaded as JSON, copied with one value
 * changed or removed, and parsed into a local GameConfig.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "platform/Resources.h"

namespace ConfigTest {

using Json = nlohmann::ordered_json;

// Leaves the resource root on the source assets, so a test that loads from elsewhere must set its
// own root after this call.
inline Json ShippedJson() {
    Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
    auto json = Engine::Resources::LoadJson(GameConfig::typeName);
    if (!json) throw std::runtime_error("the shipped GameConfig.json is missing");
    return *json;
}

inline GameConfig Parse(const Json& json) {
    GameConfig config;
    from_json(json, config);
    return config;
}

// Sets the value at a JSON pointer, or removes it when there is no value.
inline Json With(Json json, const std::string& pointer, const std::optional<Json>& value) {
    Json::json_pointer at(pointer);
    if (value) {
        json[at] = *value;
    } else if (Json& parent = json[at.parent_pointer()]; parent.is_array()) {
        // An array erases by position, so the last pointer part, such as "3", becomes a number
        // first.
        parent.erase(std::stoul(at.back()));
    } else {
        parent.erase(at.back());
    }
    return json;
}

// The decoration templates the board registers.
inline bool BoardTemplate(std::string_view name) {
    return name == "decoration_top_left" || name == "decoration_top_right" ||
           name == "decoration_bottom_left" || name == "decoration_bottom_right";
}

} // namespace ConfigTest
