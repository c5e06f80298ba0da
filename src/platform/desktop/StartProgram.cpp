/*
 * Starts a program, looked up through PATH, with this process's environment, and returns its id
 * without waiting for it.
 */
#include "platform/StartProgram.h"

#include <spawn.h>

extern char** environ;

namespace Engine {

std::optional<pid_t> StartProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Emptiness is tested first, as argv[0] would then be the closing null.
    if (arguments.empty() ||
        posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    return pid;
}

} // namespace Engine
