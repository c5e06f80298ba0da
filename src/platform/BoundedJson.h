#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Outside JSON (saved records, imports, assets) is read through these, so that no file can make
// the reader or the code walking its values recurse without end. The game's own texts nest a
// handful of levels; this is far above that.
inline constexpr size_t kMaxJsonDepth = 64;

// How deeply text's arrays and objects nest (strings skipped); stops counting past limit.
size_t JsonNesting(std::string_view text, size_t limit = kMaxJsonDepth);

// text parsed, or a discarded value with reason set when it is not JSON or nests too deeply.
nlohmann::ordered_json ParseBoundedJson(std::string_view text, std::string& reason);

} // namespace Engine
