#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Wenlo {

// Each saved record type tells, once, the top-level fields a new record of it saves, so that
// the reader of one record can tell another record's file in its place. Returns true, for a
// registration at load: `static const bool known = KnowRecordFields(...)`.
bool KnowRecordFields(std::string_view record, const nlohmann::ordered_json& fields);

// Compares the object of a record's file with the fields a new record of its type saves
// (own). The answer is false, with why, when the file is not this record's: it holds none of
// them (an empty object, another record's file), or as many or more fields that only another
// record saves as fields of its own (another record's file, even where the two share a field
// name). Otherwise each field the file lacks (an older version's file) and each other record's
// field it holds is one line in changes: the record is read, but not as the file had it.
// Nested objects are compared the same way. Fields no record knows are left to the reader (a
// later version's, say).
bool HasOwnFields(const nlohmann::ordered_json& file, const nlohmann::ordered_json& own,
                  std::string_view record, std::vector<std::string>& changes, std::string& why);

} // namespace Wenlo
