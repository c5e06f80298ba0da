#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec2.hpp>

#include "platform/Clock.h"
#include "platform/Keyboard.h"

// The commands of a headless play script, one per line (docs/scripting.md). Each command's
// usage is its name followed by its arguments in capitals.
namespace Script {

struct Frames {
    static constexpr std::string_view usage = "frames N";
    int32_t count = 0;
    bool operator==(const Frames&) const = default;
};
struct Seconds {
    static constexpr std::string_view usage = "seconds S";
    double seconds = 0;
    bool operator==(const Seconds&) const = default;
};
struct Press {
    static constexpr std::string_view usage = "press K";
    int32_t space = 0;
    bool operator==(const Press&) const = default;
};
struct Move {
    static constexpr std::string_view usage = "move K";
    int32_t space = 0;
    bool operator==(const Move&) const = default;
};
struct MovePoint {
    static constexpr std::string_view usage = "movepoint X Y";
    glm::vec2 point{0.0f};
    bool operator==(const MovePoint&) const = default;
};
struct Release {
    static constexpr std::string_view usage = "release";
    bool operator==(const Release&) const = default;
};
struct Drag {
    static constexpr std::string_view usage = "drag K L";
    int32_t from = 0;
    int32_t to = 0;
    bool operator==(const Drag&) const = default;
};
struct Tap {
    static constexpr std::string_view usage = "tap";
    bool operator==(const Tap&) const = default;
};
struct Click {
    static constexpr std::string_view usage = "click NAME";
    std::string control; // a control path (ScreenControls.h)
    bool operator==(const Click&) const = default;
};
struct Controls {
    static constexpr std::string_view usage = "controls";
    bool operator==(const Controls&) const = default;
};
struct Key {
    static constexpr std::string_view usage = "key NAME";
    Engine::KeyCode key = Engine::KeyCode::Escape; // Escape, space, s, m, F11
    bool operator==(const Key&) const = default;
};
struct ClockSet {
    static constexpr std::string_view usage = "clock set YYYY-MM-DD HH:MM:SS";
    Engine::LocalDateTime time;
    bool operator==(const ClockSet&) const = default;
};
struct ClockAdvance {
    static constexpr std::string_view usage = "clock advance S";
    double seconds = 0;
    bool operator==(const ClockAdvance&) const = default;
};
struct Pause {
    static constexpr std::string_view usage = "pause";
    bool operator==(const Pause&) const = default;
};
struct Resume {
    static constexpr std::string_view usage = "resume";
    bool operator==(const Resume&) const = default;
};
struct Quit {
    static constexpr std::string_view usage = "quit";
    bool operator==(const Quit&) const = default;
};
struct State {
    static constexpr std::string_view usage = "state";
    bool operator==(const State&) const = default;
};

using Command = std::variant<Frames, Seconds, Press, Move, MovePoint, Release, Drag, Tap, Click,
                             Controls, Key, ClockSet, ClockAdvance, Pause, Resume, Quit, State>;

// One line read: a command, nothing (blank or comment only), or why it is not a command.
struct Line {
    std::optional<Command> command;
    std::string error;
};

// The command's name: the lower-case words of its usage ("clock set").
std::string NameOf(const Command& command);

// Reads one line of a script. Space indexes are only checked against the board when run.
Line ParseLine(std::string_view text);

// "YYYY-MM-DD HH:MM:SS", a real date and time, as `clock set` takes it; none when it is not.
std::optional<Engine::LocalDateTime> ParseMoment(std::string_view text);

} // namespace Script
