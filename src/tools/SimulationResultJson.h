#pragma once

#include <nlohmann/json.hpp>

#include "tools/Simulation.h"

// A run's result as the child process that played it hands it to the parent, and back.
nlohmann::json ToJson(const SimulationResult& result);
SimulationResult SimulationResultFromJson(const nlohmann::json& json);
// How the runs were played, beside their results in runs.json.
nlohmann::json ToJson(const SimulationOptions& options);
