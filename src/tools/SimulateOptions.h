#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/Simulation.h"

struct SimulateCommand {
    SimulationOptions simulation;
    int32_t runs = 1;
    std::filesystem::path out; // empty: write no files
    bool help = false;         // print the usage and play nothing
};

struct SimulateCommandResult {
    SimulateCommand command;
    std::string error; // one line; empty when the command line is good
};

// Reads the words after "simulate".
SimulateCommandResult ParseSimulateCommand(const std::vector<std::string>& args);

std::string SimulateUsage();
