#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/ScriptableSingleton.h"

namespace Wenlo {

// The save-file cipher's secrets, kept out of the code in the asset CipherSettings.json.
class CipherSettings : public ScriptableSingleton<CipherSettings> {
  public:
    static constexpr std::string_view typeName = "CipherSettings";

    std::string passwordHash; // key derivation password, UTF-8
    std::string saltKey;      // key derivation salt, ASCII, at least 8 bytes
    std::string viKey;        // initialisation vector, ASCII, exactly 16 bytes
};

// A missing or wrongly typed field is logged and left empty.
void from_json(const nlohmann::ordered_json& json, CipherSettings& settings);

} // namespace Wenlo
