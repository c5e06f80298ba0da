/*
 * Parses the test's copy of a JSON asset, passes it to the callback and stores the result through
 * ChangeAsset, which also resets the statics.
 */
#include "support/AssetEdit.h"

#include <string>

namespace TestSupport {

void EditAsset(GameFolders& folders, std::string_view name,
               const std::function<void(nlohmann::ordered_json&)>& change) {
    auto json =
        nlohmann::ordered_json::parse(ReadBytes(folders.assets() / (std::string(name) + ".json")));
    change(json);
    folders.ChangeAsset(name, json.dump(2));
}

} // namespace TestSupport
