#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// The ranges of the numbers that the command line and play scripts take, so that each run
// ends and no number overflows on its way in. --help and docs/scripting.md give them.
namespace RunLimits {

constexpr int32_t maxFrames = std::numeric_limits<int32_t>::max();
// 365 days of game time.
constexpr double maxSeconds = 31536000;
// 100 years of 365 days, either way, in one step of the device clock.
constexpr double maxClockStep = 3153600000;
// World units, far past every edge of the board and the screen.
constexpr double maxPoint = 10000;
// A script line longer than this is refused before it is read whole: no command needs more.
constexpr size_t maxScriptLine = 4096;

} // namespace RunLimits
