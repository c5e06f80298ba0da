#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Typed reading of a settings asset's fields: a value of another type (a number written as
// text, a list written as an object) throws an error that names the field, instead of reading
// as a default or an empty list. where is the path of the object read from ("audioList[3]"),
// empty at the asset's top.
using AssetJson = nlohmann::ordered_json;

// The field key, which must be there.
const AssetJson& AssetField(const AssetJson& object, std::string_view key, std::string_view where);
// The list at key (it must be there), each item of it an object.
const AssetJson& AssetObjects(const AssetJson& object, std::string_view key,
                              std::string_view where);

// The text at key, which must be there.
std::string AssetText(const AssetJson& object, std::string_view key, std::string_view where);

// The value at key, of the type asked for; a missing field gives fallback.
std::string AssetText(const AssetJson& object, std::string_view key, std::string_view where,
                      std::string fallback);
bool AssetBool(const AssetJson& object, std::string_view key, std::string_view where,
               bool fallback);
int32_t AssetInt(const AssetJson& object, std::string_view key, std::string_view where,
                 int32_t fallback);
float AssetFloat(const AssetJson& object, std::string_view key, std::string_view where,
                 float fallback);

// The value itself, which must be of the type; path names it.
std::string AssetText(const AssetJson& value, std::string_view path);
float AssetFloat(const AssetJson& value, std::string_view path);

} // namespace Engine
