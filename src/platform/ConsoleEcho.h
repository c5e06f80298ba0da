#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel;

// Shows a log line to whoever watches the run: the terminal on the desktop, the browser's
// console in a page. Called with the log's lock held.
void EchoToConsole(LogLevel level, std::string_view text);

} // namespace Engine
