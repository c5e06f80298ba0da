#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Wenlo {

// The fields of a record's text that the record could not take, one line each. Reading a record
// on this thread collects them while one of these lives; without one they are dropped.
class FieldProblems {
  public:
    FieldProblems();
    ~FieldProblems();
    FieldProblems(const FieldProblems&) = delete;
    FieldProblems& operator=(const FieldProblems&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

    // field (under the current scope) held value and takes fallback instead.
    static void Report(std::string_view field, const nlohmann::ordered_json& value,
                       const nlohmann::ordered_json& fallback);
    // field (under the current scope) held value and was left out.
    static void ReportDropped(std::string_view field, const nlohmann::ordered_json& value);
    // Any other change: "field \"scope.field\" " + what.
    static void Note(std::string_view field, std::string_view what);

    // Names the nested object being read, so its fields are reported as "outer.field".
    class Scope {
      public:
        explicit Scope(std::string_view name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        size_t length_;
    };

  private:
    std::vector<std::string> lines_;
    std::string scope_;
    FieldProblems* previous_;
};

// True when value has the JSON type of V and fits it (a whole number in V's range for
// integers), and then stores it in field; field stays as it is otherwise.
template <class V> bool ReadValue(const nlohmann::ordered_json& value, V& field) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!value.is_boolean()) return false;
    } else if constexpr (std::is_integral_v<V>) {
        if (!value.is_number_integer()) return false;
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<V>::max()))
                return false;
        } else {
            auto whole = value.get<int64_t>();
            if (whole < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
                whole > static_cast<int64_t>(std::numeric_limits<V>::max()))
                return false;
        }
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!value.is_number()) return false;
    }
    try {
        V read = value.template get<V>();
        field = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads json[key] into field when the text has it; otherwise the field keeps its value (a new
// record's value). A value of the wrong type, null, or a number V can't hold leaves the field
// as it is too, and is reported to FieldProblems.
template <class V> void ReadField(const nlohmann::ordered_json& json, const char* key, V& field) {
    auto found = json.find(key);
    if (found == json.end()) return;
    bool read = false;
    {
        FieldProblems::Scope scope(key);
        read = ReadValue(*found, field);
    }
    if (!read) FieldProblems::Report(key, *found, nlohmann::ordered_json(field));
}

// A list of nested records: entries that are not objects are left out, each entry's fields
// are read one by one. A value that is not a list leaves the whole list as it is.
template <class E>
void ReadList(const nlohmann::ordered_json& json, const char* key, std::vector<E>& list) {
    auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_array()) {
        FieldProblems::Report(key, *found, nlohmann::ordered_json(list));
        return;
    }
    std::vector<E> read;
    read.reserve(found->size());
    for (size_t i = 0; i < found->size(); ++i) {
        std::string name = std::string(key) + "[" + std::to_string(i) + "]";
        const nlohmann::ordered_json& entry = (*found)[i];
        if (!entry.is_object()) {
            FieldProblems::ReportDropped(name, entry);
            continue;
        }
        FieldProblems::Scope scope(name);
        E element;
        from_json(entry, element);
        read.push_back(std::move(element));
    }
    list = std::move(read);
}

} // namespace Wenlo
