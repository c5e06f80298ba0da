/*
 * Hands each log line to the list in memory and, when set up, to a size-limited file and the
 * console. Write does this under the lock of one shared LogState, unless the calling thread holds
 * its lines back. Plain drops the colour tags for the file, while ToTerminal turns them into
 * terminal codes.
 */
#include "platform/Log.h"
#include "platform/ConsoleEcho.h"
#include "platform/SpinLock.h"
#include "platform/Statics.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    LogLines entries;
    uint64_t written = 0;
    size_t capacity = 0;
    bool echo = false;
    LogLevel echoLevel = LogLevel::Info;
    std::filesystem::path filePath;
    std::ofstream file;
    uintmax_t fileBytes = 0;
    uintmax_t maxFileBytes = 0;
    // File workers log from their own threads, seldom: the main thread's lines, thousands an
    // hour in the shop, take it uncontended.
    SpinLock guard;
};

// One pointer per thread, so holding lines on a worker leaves the other threads' lines going to
// the log.
thread_local std::vector<LogEntry>* heldLines = nullptr;

[[gnu::noinline]] LogState& MakeState() {
    static LogState state;
    return state;
}

// Kept apart from the making, which would otherwise weigh on each of the many lines written.
LogState& State() {
    static LogState& state = MakeState();
    return state;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two digits, as 8f gives 8 * 16 + 15 = 143; out is left alone when the text ends early or a
// digit is not hex.
bool ParseHexByte(std::string_view s, size_t at, int& out) {
    if (at + 2 > s.size()) return false;
    int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = hi * 16 + lo;
    return true;
}

const char* LevelWord(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// The rename must come before the path is opened again, as trunc empties whatever is there. A
// failed rename is ignored, and the file is then emptied in place.
void Rotate(LogState& state) {
    state.file.close();
    std::error_code error;
    std::filesystem::path old = state.filePath;
    old += ".1";
    std::filesystem::rename(state.filePath, old, error);
    state.file.open(state.filePath, std::ios::trunc);
    state.fileBytes = 0;
}

void WriteFile(LogState& state, LogLevel level, std::string_view text) {
    if (!state.file.is_open()) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    size_t length = std::strftime(stamp, sizeof stamp, "%F %T ", &local);
    std::string line = std::string(stamp, length) + LevelWord(level) + Debug::Plain(text) + "\n";
    // Checked before writing: with a limit of 100, 90 bytes there and a line of 20, the line
    // starts a new file. An empty file is not rotated, so a line longer than the limit is still
    // written whole.
    if (state.fileBytes > 0 && state.fileBytes + line.size() > state.maxFileBytes) Rotate(state);
    state.file << line;
    state.file.flush();
    state.fileBytes += line.size();
}

} // namespace

void Debug::HoldLines(std::vector<LogEntry>* held) {
    heldLines = held;
}

void Debug::Write(LogLevel level, std::string_view text) {
    // Held lines skip the lock, the count, the file and the echo; they get these only if written
    // again later.
    if (heldLines) {
        heldLines->push_back({level, std::string(text)});
        return;
    }
    LogState& state = State();
    std::lock_guard lock(state.guard);
    LogEntry& entry = state.entries.Add(state.capacity); // the text copied once, into its place
    entry.level = level;
    entry.text.assign(text);
    ++state.written;
    WriteFile(state, level, text);
    if (state.echo && level >= state.echoLevel) EchoToConsole(level, text);
}

const LogLines& Debug::Entries() {
    return State().entries;
}

uint64_t Debug::Written() {
    return State().written;
}

void Debug::Clear() {
    std::lock_guard lock(State().guard);
    State().entries.Clear();
    State().written = 0;
}

void Debug::SetEcho(bool echo) {
    State().echo = echo;
}

bool Debug::echoing() {
    return State().echo;
}

void Debug::SetEchoLevel(LogLevel level) {
    State().echoLevel = level;
}

LogLevel Debug::echoLevel() {
    return State().echoLevel;
}

bool Debug::SetFile(const std::filesystem::path& path, uintmax_t maxBytes, std::string& error) {
    LogState& state = State();
    std::lock_guard lock(state.guard);
    state.file.close();
    state.filePath = path;
    state.maxFileBytes = maxBytes;
    // With the file closed above, WriteFile returns at its is_open check.
    if (path.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    state.file.open(path, std::ios::app);
    if (!state.file.is_open()) {
        // A folder that could not be made gives the more exact reason, but counts only when the
        // open fails too.
        error = failure ? failure.message() : "it cannot be opened for writing";
        return false;
    }
    // Lines are appended to an earlier file, so its size counts towards the limit from the start.
    state.fileBytes = std::filesystem::file_size(path, failure);
    if (failure) state.fileBytes = 0;
    return true;
}

void Debug::SetCapacity(size_t lines) {
    LogState& state = State();
    std::lock_guard lock(state.guard);
    state.capacity = lines;
    state.entries.Keep(lines);
}

std::string Debug::Plain(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t tag = text.find('<', i);
        out.append(text.substr(i, tag - i));
        if (tag == std::string_view::npos) break;
        size_t end = text.find('>', tag);
        std::string_view inside =
            text.substr(tag, end == std::string_view::npos ? 0 : end - tag + 1);
        // Only whole colour tags are dropped. For any other '<' just that character is copied and
        // the search goes on behind it, so "a<b</color>" still loses its closing tag and becomes
        // "a<b".
        if (inside.starts_with("<color=#") || inside == "</color>") {
            i = end + 1;
        } else {
            out += '<';
            i = tag + 1;
        }
    }
    return out;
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
            // Only the first six digits count: ff8000ff gives 255, 128, 0 and the alpha is
            // ignored. A tag that does not parse is copied as it stands.
            if (end != std::string_view::npos && ParseHexByte(text, hex, r) &&
                ParseHexByte(text, hex + 2, g) && ParseHexByte(text, hex + 4, b)) {
                out += "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" +
                       std::to_string(b) + "m";
                i = end + 1;
                continue;
            }
        }
        if (text.compare(i, close.size(), close) == 0) {
            // Resets all colour, also that of an outer tag still open.
            out += "\x1b[0m";
            i += close.size();
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Drops the lines and their count; the file, echo and capacity settings stay.
ENGINE_ON_RESET(ForgetLog) {
    Debug::Clear();
}

} // namespace Engine
