/*
 * Turns the words after "simulate" into a SimulateCommand or one error message, and holds the help
 * text. ParseSimulateCommand reads the words in pairs of option and value, checks values as they
 * come and stops at the first bad one. What depends on several options, the session defaults and
 * the options that need sessions, waits until the words are read, so the order of the pairs does
 * not matter there.
 */
#include "tools/SimulateOptions.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // end must reach the last character, so "5x" fails; isfinite refuses "inf", "nan" and a number
    // too large such as 1e999, which strtod gives as infinity.
    return end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseWhole(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno and never clears it, so an old value would look like
    // a failure.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

} // namespace

// The ranges stand here and again in the checks of ParseSimulateCommand; change both together.
std::string SimulateUsage() {
    return "  purrmerge simulate [--hours H] [--player greedy|session|idle|auto]\n"
           "                     [--taps-per-second R]\n"
           "                     [--sessions N --session-minutes M --away-hours A]\n"
           "                     [--runs K] [--seed S] [--out DIR] [--assets DIR]\n"
           "      plays the game headless with a simulated player in a throw-away data folder\n"
           "      and prints a progression table and the balance targets; --out writes\n"
           "      DIR/progress.csv, DIR/progress.svg and DIR/runs.json. The players:\n"
           "        greedy   taps R times a second, opens, merges, claims, buys whenever it\n"
           "                 can and watches every video, in one stretch of H hours\n"
           "        session  the greedy player in three sessions of M minutes a day for two\n"
           "                 weeks (N 42, A 8 h less M)\n"
           "        idle     opens boxes and merges, never taps, buys once a minute\n"
           "        auto     switches auto play on and leaves it to the game\n"
           "      H from 0 to 10000 (default 24), R from 0 to 60 (2), N from 1 to 10000,\n"
           "      M from 0 to 1440 (20), A from 0 to 10000 (0), K from 1 to 1000 (1, run in\n"
           "      parallel), S from 0 to 4294967295 (1; run i plays seed S + i);\n"
           "      purrmerge simulate --help prints this\n";
}

SimulateCommandResult ParseSimulateCommand(const std::vector<std::string>& args) {
    SimulateCommandResult result;
    SimulateCommand& c = result.command;
    SimulationOptions& o = c.simulation;
    // Returns a copy of result, whose command may be half filled, so callers must look at error
    // first.
    auto fail = [&](std::string message) {
        result.error = "purrmerge simulate: " + std::move(message) + " (see --help)";
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help ends the parsing, so bad words after it go unnoticed; in the place of a value,
        // "--help" is just that value.
        if (arg == "--help" || arg == "-h") {
            c.help = true;
            return result;
        }
        // A last word without a partner: "--hours" needs a value, "fast" is an unknown word.
        if (i + 1 >= args.size())
            return fail(arg.starts_with("--") ? arg + " needs a value"
                                              : "unknown word '" + arg + "'");
        const std::string& v = args[++i];
        double number = 0;
        long long whole = 0;
        auto inRange = [&](double lo, double hi) {
            return ParseDouble(v, number) && number >= lo && number <= hi;
        };
        auto wholeIn = [&](long long lo, long long hi) {
            return ParseWhole(v, whole) && whole >= lo && whole <= hi;
        };
        auto bad = [&](const char* range) {
            return fail("bad " + arg + " '" + v + "' (" + range + ")");
        };
        if (arg == "--hours") {
            // inRange lets both ends in, so 0 is refused apart.
            if (!inRange(0, 10000) || number == 0) return bad("above 0, at most 10000");
            o.hours = number;
        } else if (arg == "--player") {
            auto kind = PlayerKindNamed(v);
            if (!kind) return fail("unknown player '" + v + "' (greedy, session, idle or auto)");
            o.player = *kind;
        } else if (arg == "--taps-per-second") {
            if (!inRange(0, 60)) return bad("0 to 60");
            o.tapsPerSecond = static_cast<float>(number);
        } else if (arg == "--sessions") {
            if (!wholeIn(1, 10000)) return bad("a whole number from 1 to 10000");
            o.sessions = static_cast<int32_t>(whole);
        } else if (arg == "--session-minutes") {
            if (!inRange(0, 1440) || number == 0) return bad("above 0, at most 1440");
            o.sessionMinutes = number;
        } else if (arg == "--away-hours") {
            if (!inRange(0, 10000)) return bad("0 to 10000");
            o.awayHours = number;
        } else if (arg == "--runs") {
            if (!wholeIn(1, 1000)) return bad("a whole number from 1 to 1000");
            c.runs = static_cast<int32_t>(whole);
        } else if (arg == "--seed") {
            // The top is 2^32 - 1, the largest uint32_t, so the cast below loses nothing; long
            // long has room to see larger input.
            if (!wholeIn(0, 4294967295LL)) return bad("a whole number from 0 to 4294967295");
            o.seed = static_cast<uint32_t>(whole);
        } else if (arg == "--out") {
            c.out = v;
        } else if (arg == "--assets") {
            o.assets = v;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Away hours may be 0, so the number alone cannot tell whether the option was given.
    auto given = [&](std::string_view option) {
        return std::find(args.begin(), args.end(), option) != args.end();
    };
    if (o.player == PlayerKind::Session) {
        // Three sessions a day for two weeks, unless told otherwise.
        if (o.sessions == 0) o.sessions = 42;
        // With 20 minutes a session this gives 8 - 1/3, about 7.67 hours away; above 480 minutes
        // it would fall below 0, so it stops there.
        if (!given("--away-hours")) o.awayHours = std::max(0.0, 8.0 - o.sessionMinutes / 60.0);
    }
    // --sessions takes no 0, so 0 here means it was not given; the session player has had its 42
    // by now and passes.
    if ((given("--session-minutes") || given("--away-hours")) && o.sessions == 0)
        return fail("--session-minutes and --away-hours go with --sessions or --player session");
    return result;
}
