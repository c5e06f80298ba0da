/*
 * Turns one line of a play script into a Command value or a message saying why it is none.
 * ParseLine cuts the text into words and compares them with the table of syntaxes, whose usage
 * strings come from the command types themselves, so one string serves as pattern, name and help
 * text. The matching builder then converts the arguments and throws Bad on a wrong one, which
 * ParseLine turns into the line's error. The words are views into the text passed in, so they must
 * not outlive it.
 */
#include "tools/Script.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "foundation/NumberText.h"
#include "platform/ShownText.h"
#include "tools/RunLimits.h"

namespace Script {
namespace {

using Words = std::vector<std::string_view>;

// A bad argument; the parser adds the command's name.
struct Bad {
    std::string message;
};

// A '#' cuts the line wherever it stands, even inside a word: "click a#b" gives "click" and "a".
Words Split(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    text = text.substr(0, text.find('#'));
    Words words;
    for (size_t at = text.find_first_not_of(blanks); at != std::string_view::npos;
         at = text.find_first_not_of(blanks, at)) {
        // The last word may have no blank after it, so find_first_of gives npos; cut down to the
        // size, it leaves at on the end, where the next search stops the loop.
        size_t end = std::min(text.find_first_of(blanks, at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

Bad BadValue(std::string_view name, std::string_view word, std::string_view kind) {
    return {"bad " + std::string(name) + " " + Engine::Quoted(word) + " (" + std::string(kind) +
            ")"};
}

int32_t Whole(std::string_view word, std::string_view name) {
    int32_t value = 0;
    if (!Wenlo::NumberText::parse(word, value) || value < 0)
        throw BadValue(name, word,
                       "a whole number from 0 to " + std::to_string(RunLimits::maxFrames));
    return value;
}

// A negative index passes here, since the board is not known yet; ScriptRunner::CheckSpace refuses
// it.
int32_t Index(std::string_view word, std::string_view name) {
    int32_t value = 0;
    if (!Wenlo::NumberText::parse(word, value)) throw BadValue(name, word, "a space index");
    return value;
}

std::string Whole(double value) {
    return std::to_string(static_cast<int64_t>(value));
}

// A number from low to high, both allowed; kind names it in the message.
double Real(std::string_view word, std::string_view name, double low, double high,
            std::string_view kind = "a number") {
    double value = 0;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!Wenlo::NumberText::parse(word, value) || !(value >= low && value <= high))
        throw BadValue(name, word,
                       std::string(kind) + " from " + Whole(low) + " to " + Whole(high));
    return value;
}

double Duration(std::string_view word) {
    return Real(word, "S", 0, RunLimits::maxSeconds, "seconds");
}

float Coordinate(std::string_view word, std::string_view name) {
    return static_cast<float>(Real(word, name, -RunLimits::maxPoint, RunLimits::maxPoint));
}

// Digits at the given places of text and the separator elsewhere, e.g. "2024-05-01".
bool Fields(std::string_view text, char separator, std::initializer_list<int> widths,
            int32_t* out) {
    // For widths 4, 2, 2, "2024-05-01" is read at 0, 5 and 8, with separators at 4 and 7, and ends
    // at 10, its size; anything left over fails. out needs room for one number per width and may
    // be partly filled on failure.
    size_t at = 0;
    for (int width : widths) {
        if (at > 0 && (at >= text.size() || text[at++] != separator)) return false;
        std::string_view digits = text.substr(at, static_cast<size_t>(width));
        // Near the end substr returns fewer characters, so the size is checked; the digit test
        // keeps out signs, as in "-5" for a month.
        if (digits.size() != static_cast<size_t>(width) ||
            digits.find_first_not_of("0123456789") != std::string_view::npos ||
            !Wenlo::NumberText::parse(digits, *out++))
            return false;
        at += static_cast<size_t>(width);
    }
    return at == text.size();
}

// month must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
int32_t DaysIn(int32_t year, int32_t month) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

Engine::LocalDateTime Moment(std::string_view date, std::string_view time) {
    int32_t d[3] = {}, t[3] = {};
    Bad bad = BadValue("date and time", std::string(date) + " " + std::string(time),
                       "YYYY-MM-DD HH:MM:SS");
    if (!Fields(date, '-', {4, 2, 2}, d) || !Fields(time, ':', {2, 2, 2}, t)) throw bad;
    Engine::LocalDateTime moment{d[0], d[1], d[2], t[0], t[1], t[2]};
    // The month is checked before DaysIn uses it. Fields lets only digits through, so hour, minute
    // and second need no lower bound.
    if (moment.year < 1 || moment.month < 1 || moment.month > 12 || moment.day < 1 ||
        moment.day > DaysIn(moment.year, moment.month) || moment.hour > 23 || moment.minute > 59 ||
        moment.second > 59)
        throw bad;
    return moment;
}

Engine::KeyCode KeyNamed(std::string_view word) {
    using Engine::KeyCode;
    static constexpr std::pair<std::string_view, KeyCode> keys[] = {{"Escape", KeyCode::Escape},
                                                                    {"space", KeyCode::Space},
                                                                    {"s", KeyCode::S},
                                                                    {"m", KeyCode::M},
                                                                    {"F11", KeyCode::FullScreen}};
    for (const auto& [name, key] : keys)
        if (word == name) return key;
    throw BadValue("NAME", word, "Escape, space, s, m or F11");
}

// The words of a usage that name the command: those before the first argument in capitals.
size_t NameLength(const Words& usage) {
    // A usage must start its name words in lower case and its arguments in capitals: "clock set
    // YYYY-MM-DD HH:MM:SS" gives 2, "release" gives 1.
    size_t n = 0;
    while (n < usage.size() && !std::isupper(static_cast<unsigned char>(usage[n][0])))
        ++n;
    return n;
}

std::string Join(const Words& words, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i ? " " : "") + std::string(words[i]);
    return text;
}

struct Syntax {
    std::string_view usage;
    // Gets only the words after the name. ParseLine has matched their number to the usage, so the
    // builders index them unchecked.
    Command (*build)(const Words& arguments);
};

template <class T> constexpr Syntax Of(Command (*build)(const Words&)) {
    return {T::usage, build};
}

// ParseLine knows only the commands with a row here, so a new type in Command needs one too.
// Several rows may share a first word, as the two clock commands do.
const Syntax syntaxes[] = {
    Of<Frames>([](const Words& a) -> Command { return Frames{Whole(a[0], "N")}; }),
    Of<Seconds>([](const Words& a) -> Command { return Seconds{Duration(a[0])}; }),
    Of<Press>([](const Words& a) -> Command { return Press{Index(a[0], "K")}; }),
    Of<Move>([](const Words& a) -> Command { return Move{Index(a[0], "K")}; }),
    Of<MovePoint>([](const Words& a) -> Command {
        // Braces evaluate from left to right, so a bad X is reported before a bad Y.
        return MovePoint{{Coordinate(a[0], "X"), Coordinate(a[1], "Y")}};
    }),
    Of<Release>([](const Words&) -> Command { return Release{}; }),
    Of<Drag>([](const Words& a) -> Command {
        return Drag{Index(a[0], "K"), Index(a[1], "L")};
    }),
    Of<Tap>([](const Words&) -> Command { return Tap{}; }),
    Of<Click>([](const Words& a) -> Command { return Click{std::string(a[0])}; }),
    Of<Controls>([](const Words&) -> Command { return Controls{}; }),
    Of<Key>([](const Words& a) -> Command { return Key{KeyNamed(a[0])}; }),
    Of<ClockSet>([](const Words& a) -> Command { return ClockSet{Moment(a[0], a[1])}; }),
    Of<ClockAdvance>([](const Words& a) -> Command {
        return ClockAdvance{
            Real(a[0], "S", -RunLimits::maxClockStep, RunLimits::maxClockStep, "seconds")};
    }),
    Of<Pause>([](const Words&) -> Command { return Pause{}; }),
    Of<Resume>([](const Words&) -> Command { return Resume{}; }),
    Of<Quit>([](const Words&) -> Command { return Quit{}; }),
    Of<State>([](const Words&) -> Command { return State{}; }),
};

} // namespace

std::string NameOf(const Command& command) {
    return std::visit(
        [](const auto& c) {
            Words usage = Split(c.usage);
            return Join(usage, NameLength(usage));
        },
        command);
}

std::optional<Engine::LocalDateTime> ParseMoment(std::string_view text) {
    Words words = Split(text);
    if (words.size() != 2) return std::nullopt;
    try {
        return Moment(words[0], words[1]);
    } catch (const Bad&) {
        return std::nullopt;
    }
}

Line ParseLine(std::string_view text) {
    Words words = Split(text);
    if (words.empty()) return {};
    std::vector<std::string> expected;
    for (const Syntax& syntax : syntaxes) {
        Words usage = Split(syntax.usage);
        size_t name = NameLength(usage);
        if (words[0] != usage[0]) continue;
        // The size goes first, as std::equal would read past the end of a shorter line: "clock"
        // alone has one word, the name two.
        if (words.size() < name ||
            !std::equal(usage.begin(), usage.begin() + name, words.begin())) {
            expected.push_back("'" + std::string(syntax.usage) + "'");
            continue;
        }
        std::string command = Join(usage, name);
        if (words.size() != usage.size())
            return {std::nullopt, command + ": expected '" + std::string(syntax.usage) + "'"};
        try {
            return {
                syntax.build(Words(words.begin() + static_cast<std::ptrdiff_t>(name), words.end())),
                ""};
        } catch (const Bad& bad) {
            return {std::nullopt, command + ": " + bad.message};
        }
    }
    if (expected.empty()) return {std::nullopt, "unknown command " + Engine::Quoted(words[0])};
    std::string choices = expected[0];
    for (size_t i = 1; i < expected.size(); ++i)
        choices += " or " + expected[i];
    // Reached by "clock" or "clock back", which end as "clock: expected 'clock set YYYY-MM-DD
    // HH:MM:SS' or 'clock advance S'". The first word equals a known one here, so it needs no
    // quoting.
    return {std::nullopt, std::string(words[0]) + ": expected " + choices};
}

} // namespace Script
