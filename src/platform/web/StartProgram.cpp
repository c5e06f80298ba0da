/*
 * Starts nothing: whatever the command, the caller gets no process id.
 */
#include "platform/StartProgram.h"

namespace Engine {

std::optional<pid_t> StartProgram(std::vector<std::string>) {
    return std::nullopt;
}

} // namespace Engine
