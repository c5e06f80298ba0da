#pragma once

#include <nlohmann/json.hpp>

// Parts of the state line for scripts (docs/scripting.md): the spinner, the achievement rows,
// the collection book and auto play. Each is null while its feature is not in the scene.
namespace ExtrasStateJson {
nlohmann::ordered_json Spinner();
nlohmann::ordered_json Achievements();
nlohmann::ordered_json Collection();
nlohmann::ordered_json AutoPlay();
} // namespace ExtrasStateJson
