#pragma once

#include <string_view>

namespace Engine {

// A panel, control or template that the code names and the scene or the template registry
// lacks: a fault of the build, never of the player. Debug builds stop with the name, so a
// misspelt name cannot pass unseen; release builds log an error line and go on without it.
void MissingName(std::string_view kind, std::string_view name);

} // namespace Engine
