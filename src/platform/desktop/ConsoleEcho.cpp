/*
 * Writes a log line to standard error, after a prefix that marks errors and warnings. The text is
 * passed as an argument, not as the format, so percent signs in it print as they are.
 */
#include "platform/ConsoleEcho.h"

#include <cstdio>

#include <unistd.h>

#include "platform/Log.h"

namespace Engine {

void EchoToConsole(LogLevel level, std::string_view text) {
    // Colour codes only for a terminal: in a file or a pipe they are noise.
    static const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        // Code 31 makes the word red and 33 yellow; 0 resets the colour before the text.
        const char* prefix = level == LogLevel::Error     ? "\x1b[31merror:\x1b[0m "
                             : level == LogLevel::Warning ? "\x1b[33mwarning:\x1b[0m "
                                                          : "";
        std::fprintf(stderr, "%s%s\n", prefix, Debug::ToTerminal(text).c_str());
    } else {
        const char* word = level == LogLevel::Error     ? "error: "
                           : level == LogLevel::Warning ? "warning: "
                                                        : "";
        std::fprintf(stderr, "%s%s\n", word, Debug::Plain(text).c_str());
    }
}

} // namespace Engine
