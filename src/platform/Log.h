#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log. Lines are kept in memory (tests and the script driver read them) and,
// when echo is on, written to the terminal with colour tags turned into ANSI colours.
class Debug {
  public:
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogEntry>& Entries();
    // Lines written since the start or the last Clear, also those no longer kept; the first
    // kept line is line number Written() - Entries().size().
    static uint64_t Written();
    static void Clear();
    static void SetEcho(bool echo);
    static bool echoing();
    // Keep at most this many lines in memory (oldest dropped); 0 keeps everything.
    static void SetCapacity(size_t lines);

    // Terminal form of a line: "<color=#rrggbbaa>x</color>" becomes ANSI colour codes.
    static std::string ToTerminal(std::string_view text);
};

} // namespace Engine
