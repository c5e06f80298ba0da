#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// text read straight into the tree nlohmann's reader makes of it, at a fraction of its cost (the
// settings assets' 15 KB took a sixth of a start). Only the plain JSON the game's files hold is
// taken (no \u escapes, nothing nested past maxDepth, no number beyond 64 bits or a double's
// range); anything else, a fault among it, gives nothing, for nlohmann's reader to read or
// tell.
std::optional<nlohmann::ordered_json> ReadQuickJson(std::string_view text, size_t maxDepth);

} // namespace Engine
