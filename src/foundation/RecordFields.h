#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Wenlo {

// Compares the object of a record's file with the fields a new record of its type saves
// (own). A file that holds none of them is not this record (another record's file, or an
// empty object): the answer is false, with why. Otherwise each field the file lacks is one line
// in changes: the record is read, but not as the file had it. Nested objects are compared the
// same way. Fields it does not know are left to the reader (a later version's, say).
bool HasOwnFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                  std::string_view record, std::vector<std::string>& changes, std::string& why);

} // namespace Wenlo
