/*
 * Judges by field names whether a JSON object is the file of a given record type. KnowRecordFields
 * collects the top-level names of each type in one table behind a mutex. HasOwnFields weighs the
 * file's own fields against those that only other records save, and either refuses the file with a
 * reason or lists the differences. Values are not compared, only names.
 */
#include "foundation/RecordFields.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Wenlo {
namespace {

// Every known record's top-level field names, by record. Filled at load, read by the file
// workers.
struct KnownRecords {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>, std::less<>> fields;
};

KnownRecords& Known() {
    // Built on the first call, so registrations made during static initialization work in whatever
    // order the source files are initialised.
    static KnownRecords known;
    return known;
}

void CompareFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                   const std::string& scope, std::vector<std::string>& changes) {
    // Descends only where both sides hold an object; arrays are not entered. If own has {"a":
    // {"b": 1}} and the file has {"a": {}}, the line names "a.b".
    for (const auto& [key, value] : own.items()) {
        auto found = file.find(key);
        if (found == file.end())
            changes.push_back("field \"" + scope + key +
                              "\" is missing; it takes the new-game value");
        else if (value.is_object() && found->is_object())
            CompareFields(*found, value, scope + key + ".", changes);
    }
}

// The file's fields that own lacks and another known record saves, each with that record.
std::vector<std::pair<std::string, std::string>>
OtherRecordsFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                   std::string_view record) {
    std::vector<std::pair<std::string, std::string>> found;
    KnownRecords& known = Known();
    std::lock_guard lock(known.mutex);
    for (const auto& [key, value] : file.items()) {
        if (own.contains(key)) continue;
        for (const auto& [other, names] : known.fields)
            if (other != record && std::find(names.begin(), names.end(), key) != names.end()) {
                found.emplace_back(key, other);
                // Counts a field once even if several records save it; the first record in name
                // order gets it.
                break;
            }
    }
    return found;
}

// The record that saves most of these fields.
std::string MostNamed(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::map<std::string, int> counts;
    for (const auto& field : fields)
        ++counts[field.second];
    // fields must not be empty, or there would be no first entry to return. The strict comparison
    // below leaves a tie with the record that comes first by name.
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second) most = it;
    return most->first;
}

} // namespace

bool KnowRecordFields(std::string_view record, const nlohmann::ordered_json& fields) {
    std::vector<std::string> names;
    for (const auto& [key, value] : fields.items())
        names.push_back(key);
    KnownRecords& known = Known();
    std::lock_guard lock(known.mutex);
    // Registering a record again replaces its earlier names.
    known.fields.insert_or_assign(std::string(record), std::move(names));
    return true;
}

bool HasOwnFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                  std::string_view record, std::vector<std::string>& changes, std::string& why) {
    size_t ownCount = 0;
    for (const auto& [key, value] : own.items())
        ownCount += file.contains(key) ? 1 : 0;
    const auto others = OtherRecordsFields(file, own, record);
    // A record type that saves no fields of its own cannot fail this test.
    if (ownCount == 0 && !own.empty()) {
        why = "it holds none of the fields of " + std::string(record) +
              (file.empty() ? " (an empty object)" : " (the file of another record?)");
        return false;
    }
    // A tie is refused: 3 foreign fields against 3 own ones fail, while 2 against 3 pass and give
    // two lines in changes. Without the empty() test, a record with no fields would fail at 0
    // against 0.
    if (!others.empty() && others.size() >= ownCount) {
        why = "it holds " + std::to_string(others.size()) + " field(s) of " + MostNamed(others) +
              " and only " + std::to_string(ownCount) + " of " + std::string(record) +
              " (the file of another record?)";
        return false;
    }
    // Reached only for an accepted file, so a refusal adds nothing to changes.
    CompareFields(file, own, "", changes);
    for (const auto& [key, other] : others)
        changes.push_back("field \"" + key + "\" is one of " + other + "'s; it is left out");
    return true;
}

} // namespace Wenlo
