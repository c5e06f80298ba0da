/*
 * Copies the text of each log entry into a new list, in the log's order.
 */
#include "support/LogLines.h"

#include "platform/Log.h"

namespace TestSupport {

std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const auto& entry : Engine::Debug::Entries())
        lines.push_back(entry.text);
    return lines;
}

} // namespace TestSupport
