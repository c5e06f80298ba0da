#include "foundation/CipherSettings.h"

#include "platform/Log.h"

namespace Wenlo {
namespace {

// A missing or non-text field stays empty, which the cipher then refuses; the line names it.
void ReadText(const nlohmann::ordered_json& json, const std::string& field, std::string& value) {
    auto it = json.find(field);
    if (it == json.end() || !it->is_string()) {
        Engine::Debug::LogError("CipherSettings." + field + " is missing or not a text");
        return;
    }
    it->get_to(value);
}

} // namespace

void from_json(const nlohmann::ordered_json& json, CipherSettings& settings) {
    ReadText(json, "passwordHash", settings.passwordHash);
    ReadText(json, "saltKey", settings.saltKey);
    ReadText(json, "viKey", settings.viKey);
}

} // namespace Wenlo
