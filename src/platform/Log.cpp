#include "platform/Log.h"
#include "platform/Statics.h"

#include <cstdio>
#include <mutex>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace Engine {
namespace {

struct LogState {
    std::vector<LogEntry> entries;
    uint64_t written = 0;
    size_t capacity = 0;
    bool echo = false;
    std::mutex mutex; // file workers log from their own threads
};

LogState& State() {
    static LogState state;
    return state;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexByte(std::string_view s, size_t at, int& out) {
    if (at + 2 > s.size()) return false;
    int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = hi * 16 + lo;
    return true;
}

} // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.capacity != 0 && state.entries.size() >= state.capacity)
        state.entries.erase(state.entries.begin(),
                            state.entries.begin() +
                                static_cast<std::ptrdiff_t>(state.entries.size() / 2));
    state.entries.push_back({level, std::string(text)});
    ++state.written;
    if (state.echo) {
#ifdef __EMSCRIPTEN__
        // The browser console shows the levels and the colour codes itself.
        int flags = EM_LOG_CONSOLE | (level == LogLevel::Error     ? EM_LOG_ERROR
                                      : level == LogLevel::Warning ? EM_LOG_WARN
                                                                   : 0);
        emscripten_log(flags, "%s", ToTerminal(text).c_str());
#else
        const char* prefix = level == LogLevel::Error     ? "\x1b[31merror:\x1b[0m "
                             : level == LogLevel::Warning ? "\x1b[33mwarning:\x1b[0m "
                                                          : "";
        std::fprintf(stderr, "%s%s\n", prefix, ToTerminal(text).c_str());
#endif
    }
}

const std::vector<LogEntry>& Debug::Entries() {
    return State().entries;
}

uint64_t Debug::Written() {
    return State().written;
}

void Debug::Clear() {
    std::lock_guard lock(State().mutex);
    State().entries.clear();
    State().written = 0;
}

void Debug::SetEcho(bool echo) {
    State().echo = echo;
}

bool Debug::echoing() {
    return State().echo;
}

void Debug::SetCapacity(size_t lines) {
    State().capacity = lines;
}

std::string Debug::ToTerminal(std::string_view text) {
    static constexpr std::string_view open = "<color=#";
    static constexpr std::string_view close = "</color>";
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, open.size(), open) == 0) {
            size_t end = text.find('>', i);
            int r = 0, g = 0, b = 0;
            size_t hex = i + open.size();
            if (end != std::string_view::npos && ParseHexByte(text, hex, r) &&
                ParseHexByte(text, hex + 2, g) && ParseHexByte(text, hex + 4, b)) {
                out += "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" +
                       std::to_string(b) + "m";
                i = end + 1;
                continue;
            }
        }
        if (text.compare(i, close.size(), close) == 0) {
            out += "\x1b[0m";
            i += close.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

ENGINE_ON_RESET(ForgetLog) {
    Debug::Clear();
}

} // namespace Engine
