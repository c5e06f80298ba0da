/*
 * Walks a JSON value and a sample record side by side and collects the mismatches as lines of
 * text. The sample's value types serve as the schema: Check switches on them and calls itself for
 * fields and list entries, extending the path as it goes. A mismatch ends only its own branch, so
 * one pass reports problems throughout the record.
 */
#include "tools/RecordShapeCheck.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

const char* TypeName(const Json& shape) {
    switch (shape.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "a whole number";
    case Json::value_t::number_float:
        return "a number";
    default:
        return "null";
    }
}

// Expects an integer value. Unsigned ones are compared as uint64_t because 18446744073709551615
// read as int64_t would become -1 and pass.
bool FitsInt32(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    const int64_t n = value.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

void Check(const Json& json, const Json& shape, const std::string& path,
           std::vector<std::string>& problems) {
    auto wrong = [&](const std::string& why) {
        problems.push_back((path.empty() ? std::string("the record") : path) + ": " + why + " (" +
                           json.dump() + ")");
    };
    switch (shape.type()) {
    case Json::value_t::object:
        if (!json.is_object()) return wrong("expected an object");
        // The loop goes over the fields json has, not those of the shape, so a field left out is
        // no problem.
        for (const auto& [key, value] : json.items()) {
            const std::string at = path.empty() ? key : path + "." + key;
            auto field = shape.find(key);
            if (field == shape.end())
                problems.push_back(at + ": unknown field");
            else
                Check(value, *field, at, problems);
        }
        return;
    case Json::value_t::array:
        if (!json.is_array()) return wrong("expected a list");
        // An empty list in the shape gives no entry to compare with, so the entries are accepted
        // as they are.
        if (shape.empty()) return;
        for (size_t i = 0; i < json.size(); ++i)
            Check(json[i], shape[0], path + "[" + std::to_string(i) + "]", problems);
        return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        // True for signed and unsigned integers alike, but 3.0 is stored as a float and is
        // refused.
        if (!json.is_number_integer()) return wrong("expected a whole number");
        if (!FitsInt32(json)) return wrong("outside the 32-bit range");
        return;
    case Json::value_t::number_float:
        // A whole number is welcome here: 1 fits a field whose sample is 0.5.
        if (!json.is_number()) return wrong("expected a number");
        if (!std::isfinite(json.get<double>())) return wrong("not a finite number");
        return;
    default:
        if (json.type() != shape.type()) return wrong(std::string("expected ") + TypeName(shape));
    }
}

} // namespace

std::vector<std::string> CheckRecordShape(const Json& json, const Json& shape) {
    std::vector<std::string> problems;
    Check(json, shape, "", problems);
    return problems;
}
