/*
 * Reads typed fields out of a settings asset and throws an error with the field's path when one is
 * wrong. Find tells a missing field from a present one; the public readers then throw or return
 * the fallback for a missing field, and check the type of a present one. A field written as null
 * is present, so it fails the type check and does not get the fallback.
 */
#include "platform/AssetFields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// With where "keys[0]" and key "time" this gives "keys[0].time"; an empty where gives the key
// alone.
std::string PathOf(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

[[noreturn]] void Wrong(std::string_view path, const char* expected, const AssetJson& value) {
    // Invalid UTF-8 is replaced, since the strict handler would throw its own error in place of
    // this one.
    std::string shown = value.dump(-1, ' ', false, AssetJson::error_handler_t::replace);
    // A longer value is cut to 77 bytes plus three dots, 80 in all.
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    throw std::runtime_error("\"" + std::string(path) + "\" must be " + expected + ", not " +
                             shown);
}

// Null means missing. The pointer leads into object, so it must not outlive it.
const AssetJson* Find(const AssetJson& object, std::string_view key, std::string_view where) {
    if (!object.is_object()) Wrong(where.empty() ? "the asset" : where, "an object", object);
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

const AssetJson& AssetField(const AssetJson& object, std::string_view key, std::string_view where) {
    const AssetJson* value = Find(object, key, where);
    if (!value) throw std::runtime_error("\"" + PathOf(where, key) + "\" is missing");
    return *value;
}

const AssetJson& AssetObjects(const AssetJson& object, std::string_view key,
                              std::string_view where) {
    const std::string path = PathOf(where, key);
    const AssetJson& list = AssetField(object, key, where);
    if (!list.is_array()) Wrong(path, "a list", list);
    // Checked up front, so callers can read fields from each item, and the error names the item,
    // such as "keys[2]".
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].is_object()) Wrong(path + "[" + std::to_string(i) + "]", "an object", list[i]);
    return list;
}

std::string AssetText(const AssetJson& value, std::string_view path) {
    if (!value.is_string()) Wrong(path, "a text", value);
    return value.get<std::string>();
}

float AssetFloat(const AssetJson& value, std::string_view path) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) Wrong(path, "a number", value);
    return value.get<float>();
}

std::string AssetText(const AssetJson& object, std::string_view key, std::string_view where) {
    return AssetText(AssetField(object, key, where), PathOf(where, key));
}

std::string AssetText(const AssetJson& object, std::string_view key, std::string_view where,
                      std::string fallback) {
    const AssetJson* value = Find(object, key, where);
    return value ? AssetText(*value, PathOf(where, key)) : fallback;
}

bool AssetBool(const AssetJson& object, std::string_view key, std::string_view where,
               bool fallback) {
    const AssetJson* value = Find(object, key, where);
    if (!value) return fallback;
    if (!value->is_boolean()) Wrong(PathOf(where, key), "true or false", *value);
    return value->get<bool>();
}

int32_t AssetInt(const AssetJson& object, std::string_view key, std::string_view where,
                 int32_t fallback) {
    const AssetJson* value = Find(object, key, where);
    if (!value) return fallback;
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and pass the range check. 3000000000 is refused as above 2147483647, and 3.0 because it
    // is stored as a float.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned()
             ? value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
             : value->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                   value->get<int64_t>() > std::numeric_limits<int32_t>::max()))
        Wrong(PathOf(where, key), "a 32-bit whole number", *value);
    return static_cast<int32_t>(value->get<int64_t>());
}

float AssetFloat(const AssetJson& object, std::string_view key, std::string_view where,
                 float fallback) {
    const AssetJson* value = Find(object, key, where);
    return value ? AssetFloat(*value, PathOf(where, key)) : fallback;
}

} // namespace Engine
