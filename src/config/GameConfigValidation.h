#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameConfig.h"

// The game reads the asset without checking it, so a bad value would index out of range or
// divide by zero during play. This lists every such broken precondition, one message each
// naming the field path and the bad value; an empty list means the asset is usable.
// Pictures and clips are checked elsewhere.
std::vector<std::string>
ValidateGameConfig(const GameConfig& config,
                   const std::function<bool(std::string_view)>& templateExists);
