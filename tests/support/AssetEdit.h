#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/GameFolders.h"

namespace TestSupport {

// Reads the test's copy of a settings asset, lets `change` edit it and writes it back.
void EditAsset(GameFolders& folders, std::string_view name,
               const std::function<void(nlohmann::ordered_json&)>& change);

} // namespace TestSupport
