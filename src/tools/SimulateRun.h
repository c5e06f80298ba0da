#pragma once

#include <filesystem>
#include <string>
#include <vector>

// `purrmerge simulate ...`: plays seeded runs in parallel child processes (the game's state is
// class-wide, so one run per process), then prints the table and writes the files. Returns
// the exit status.
int RunSimulate(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets);
