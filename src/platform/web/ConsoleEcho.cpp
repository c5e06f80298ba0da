#include "platform/ConsoleEcho.h"

#include <emscripten/emscripten.h>

#include "platform/Log.h"

namespace Engine {

void EchoToConsole(LogLevel level, std::string_view text) {
    // The browser console shows the levels and the colour codes itself.
    int flags = EM_LOG_CONSOLE | (level == LogLevel::Error     ? EM_LOG_ERROR
                                  : level == LogLevel::Warning ? EM_LOG_WARN
                                                               : 0);
    emscripten_log(flags, "%s", Debug::ToTerminal(text).c_str());
}

} // namespace Engine
