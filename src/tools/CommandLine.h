#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Clock.h"

// The purrmerge command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool verbose = false; // the window's full log also on the terminal
    std::optional<int32_t> frames;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::optional<uint32_t> seed;
    std::optional<std::string> script;          // "-" is standard input
    std::optional<Engine::LocalDateTime> clock; // the device clock, fixed from the first frame
    std::optional<glm::ivec2> screen;           // headless: the surface's size in pixels

    static std::string Usage();
    static std::string VersionLine(); // "purrmerge VERSION", the build's one version
};

struct CommandLineResult {
    CommandLine options;
    std::string error; // one line; empty when the command line is good
};

// Reads argv; dataDirFromEnvironment is PURRMERGE_DATA_DIR (a flag wins over it).
CommandLineResult ParseCommandLine(const std::vector<std::string>& args,
                                   const char* dataDirFromEnvironment);
