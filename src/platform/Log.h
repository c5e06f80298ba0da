#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LogLines.h"

namespace Engine {

// The engine's log. Lines are kept in memory (tests and the script driver read them) and,
// when echo is on, written to the terminal with colour tags turned into ANSI colours.
class Debug {
  public:
    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // While set, the lines this thread writes go into held instead of the log (a read made
    // ahead of its time leaves its lines to the read made in its place); null ends it.
    static void HoldLines(std::vector<LogEntry>* held);

    static const LogLines& Entries();
    // Lines written since the start or the last Clear, also those no longer kept; the first
    // kept line is line number Written() - Entries().size().
    static uint64_t Written();
    static void Clear();
    static void SetEcho(bool echo);
    static bool echoing();
    // Echo only lines of this level and above (Info: every line).
    static void SetEchoLevel(LogLevel level);
    static LogLevel echoLevel();
    // Also appends every line to this file, without colour tags. When the file grows past
    // maxBytes it becomes FILE.1 (replacing an older one) and a new file starts, so the two
    // stay within twice that. False, with the reason, when the file cannot be opened; an
    // empty path stops writing.
    static bool SetFile(const std::filesystem::path& path, uintmax_t maxBytes, std::string& error);
    // Keep at most this many lines in memory (oldest dropped); 0 keeps everything.
    static void SetCapacity(size_t lines);

    // A line without its colour tags.
    static std::string Plain(std::string_view text);
    // Terminal form of a line: "<color=#rrggbbaa>x</color>" becomes ANSI colour codes.
    static std::string ToTerminal(std::string_view text);
};

} // namespace Engine
