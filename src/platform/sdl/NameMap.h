#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Sdl {

// A map by name that is looked up with a string_view, without making a string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class T> using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

} // namespace Engine::Sdl
