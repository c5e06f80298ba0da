#pragma once

#include <nlohmann/json.hpp>

namespace Wenlo {

// Reads json[key] into field when the text has it; otherwise the field keeps its value
// (a new record's value). A value of the wrong type throws, as for any unreadable text.
template <class V> void ReadField(const nlohmann::ordered_json& json, const char* key, V& field) {
    auto found = json.find(key);
    if (found != json.end()) found->get_to(field);
}

} // namespace Wenlo
