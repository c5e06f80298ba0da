#pragma once

#include <optional>
#include <vector>

#include "tools/SimulateOptions.h"

// Plays the command's runs, seeds seed, seed + 1, ..., each in a child process of its own (the
// game's state is class-wide, so one run per process), as many at once as this process may use
// cores. On a terminal a progress line tells the runs done, the play simulated and the time
// left; in a pipe it stays quiet. Empty, with the reason said, when a run failed.
std::optional<std::vector<SimulationResult>> PlayRuns(const SimulateCommand& command);
