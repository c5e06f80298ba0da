#include "foundation/RecordFields.h"

namespace Wenlo {
namespace {

void CompareFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                   const std::string& scope, std::vector<std::string>& changes) {
    for (const auto& [key, value] : own.items()) {
        auto found = file.find(key);
        if (found == file.end())
            changes.push_back("field \"" + scope + key +
                              "\" is missing; it takes the new-game value");
        else if (value.is_object() && found->is_object())
            CompareFields(*found, value, scope + key + ".", changes);
    }
}

} // namespace

bool HasOwnFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                  std::string_view record, std::vector<std::string>& changes, std::string& why) {
    bool any = false;
    for (const auto& [key, value] : own.items())
        any = any || file.contains(key);
    if (!any && !own.empty()) {
        why = "it holds none of the fields of " + std::string(record) +
              (file.empty() ? " (an empty object)" : " (the file of another record?)");
        return false;
    }
    CompareFields(file, own, "", changes);
    return true;
}

} // namespace Wenlo
