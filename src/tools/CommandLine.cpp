/*
 * Turns the program's arguments into a CommandLineResult and holds the help and version texts.
 * ParseCommandLine goes through the arguments once, checking and storing each value, and tests how
 * the options combine only after the last one, so their order doesn't matter. The default data
 * folder is filled in at the end. The first problem ends the parsing with a message in error; the
 * options read up to then stay in the result, so a caller must look at error first.
 */
#include "tools/CommandLine.h"

#include <cstdint>
#include <string>

#include "foundation/NumberText.h"
#include "platform/Application.h"
#include "tools/RecordsCommand.h"
#include "tools/RunLimits.h"
#include "tools/Script.h"
#include "tools/SimulateOptions.h"

// The limits in this text are typed by hand: a changed kMaxScreenSide or RunLimits value must be
// repeated here. The records and simulate parts come from their own functions.
std::string CommandLine::Usage() {
    return "Usage: purrmerge [options]\n"
           "       purrmerge records show|export|import ...\n"
           "       purrmerge simulate [options]\n"
           "An idle cat-merging game. Without options it opens the game window.\n"
           "\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --version            print the version and exit\n"
           "  --headless           run without a window (for tests, bots and servers)\n"
           "  --frames N           headless: run N frames (0 to 2147483647), then quit\n"
           "                       (saving the game)\n"
           "  --seconds S          headless: run S seconds of game time (0 to 31536000),\n"
           "                       then quit\n"
           "  --script FILE        headless: play the commands of FILE ('-' reads stdin)\n"
           "  --data-dir DIR       folder of the saved game (default: $PURRMERGE_DATA_DIR,\n"
           "                       else $XDG_DATA_HOME/purrmerge or ~/.local/share/purrmerge)\n"
           "  --assets DIR         folder of the game's assets (default: the installed ones)\n"
           "  --seed S             seed of the random source (0 to 4294967295)\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
           "                       headless: fix the device clock at this local time (of the\n"
           "                       time zone TZ) from the first frame (a script's clock\n"
           "                       commands move it on)\n"
           "  --screen WxH         headless: the size of the screen shown on, in pixels\n"
           "                       (each side 0 to 32768; default 1080x1920), which the\n"
           "                       layout and the board's camera follow\n"
           "  --verbose            window: print the whole log on the terminal, not only\n"
           "                       warnings and errors (it is always written to\n"
           "                       $XDG_STATE_HOME/purrmerge/purrmerge.log)\n"
           "\n"
           "Keys in the window:\n"
           "  Space                tap the box button\n"
           "  S                    open the shop\n"
           "  M                    open or close the menu\n"
           "  Esc                  close the topmost panel or pop-up\n"
           "  F11, Alt+Enter       full screen on or off\n"
           "\n"
           "A number outside its range, like any bad option, exits with status 2. A headless\n"
           "run stopped by SIGTERM or SIGINT quits as at its end (saving the game) and exits\n"
           "with status 128 + the signal's number (143, 130).\n"
           "\n"
           "Saved records:\n" +
           RecordsUsage() +
           "\n"
           "Balance simulator:\n" +
           SimulateUsage();
}

std::string CommandLine::VersionLine() {
    // PURRMERGE_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return "purrmerge " PURRMERGE_VERSION "\n";
}

namespace {

constexpr int32_t kMaxScreenSide = 32768;

// Splits at the first small 'x', so "1080x1920" gives 1080 and 1920, while "1080X1920" has no
// separator and gives nullopt.
std::optional<glm::ivec2> ParseScreenSize(const std::string& text) {
    size_t by = text.find('x');
    if (by == std::string::npos) return std::nullopt;
    int32_t width = 0, height = 0;
    if (!Wenlo::NumberText::parse(text.substr(0, by), width) ||
        !Wenlo::NumberText::parse(text.substr(by + 1), height))
        return std::nullopt;
    // The numbers are signed, so a minus sign has to be caught here. A side of 0 is allowed.
    if (width < 0 || height < 0 || width > kMaxScreenSide || height > kMaxScreenSide)
        return std::nullopt;
    return glm::ivec2(width, height);
}

} // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args,
                                   const char* dataDirFromEnvironment) {
    CommandLineResult result;
    CommandLine& o = result.options;
    // Sets the message and returns a copy of result, so that "return fail(...)" records the
    // problem and leaves the parser in one step.
    auto fail = [&](std::string message) {
        result.error = "purrmerge: " + std::move(message) + " (see --help)";
        return result;
    };
    // Counts by index because value() below moves i past the argument it takes. An option given
    // twice keeps its last value: "--seed 1 --seed 2" leaves 2.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as it stands, even one that starts with a dash, which is how
        // "--script -" gets its '-'. At the end of the list it returns false and leaves i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Only sets a flag: the arguments after it are still parsed, and a bad one still gives an
        // error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--frames") {
            int32_t n = 0;
            if (!value(v)) return fail("--frames needs a number of frames");
            // Only the lower bound is tested here; the upper one rests on parse refusing a number
            // that doesn't fit an int32_t.
            if (!Wenlo::NumberText::parse(v, n) || n < 0)
                return fail("bad value for --frames: '" + v + "' (a whole number from 0 to " +
                            std::to_string(RunLimits::maxFrames) + ")");
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return fail("--seconds needs a number of seconds");
            // Written as a negated range so that NaN is refused too: it fails both comparisons,
            // whereas "s < 0 || s > max" would let it through.
            if (!Wenlo::NumberText::parse(v, s) || !(s >= 0 && s <= RunLimits::maxSeconds))
                return fail("bad value for --seconds: '" + v + "' (from 0 to " +
                            std::to_string(static_cast<int64_t>(RunLimits::maxSeconds)) + ")");
            o.seconds = s;
        } else if (arg == "--seed") {
            // The unsigned 32-bit type sets the range the message names, so there is no separate
            // range test.
            uint32_t s = 0;
            if (!value(v)) return fail("--seed needs a whole number");
            if (!Wenlo::NumberText::parse(v, s))
                return fail("bad value for --seed: '" + v + "' (a whole number from 0 to " +
                            std::to_string(UINT32_MAX) + ")");
            o.seed = s;
        } else if (arg == "--data-dir") {
            // An empty folder must be refused here, because an empty dataDir means "not given"
            // further down and would quietly become the default.
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assets = v;
        } else if (arg == "--clock") {
            if (!value(v)) return fail("--clock needs a date and time \"YYYY-MM-DD HH:MM:SS\"");
            // The parsed moment goes straight into the option; an empty result is the sign of a
            // bad value.
            o.clock = Script::ParseMoment(v);
            if (!o.clock) return fail("bad value for --clock: '" + v + "' (YYYY-MM-DD HH:MM:SS)");
        } else if (arg == "--screen") {
            if (!value(v)) return fail("--screen needs a size WIDTHxHEIGHT");
            // The message below spells out the limit 32768, so it has to change together with
            // kMaxScreenSide.
            o.screen = ParseScreenSize(v);
            if (!o.screen)
                return fail("bad value for --screen: '" + v +
                            "' (WIDTHxHEIGHT, each a whole number from 0 to 32768)");
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file (or '-')");
            o.script = v;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // These tests ask whether an option was given, not what its value is: "--frames 0" counts as
    // given.
    if (o.frames && o.seconds) return fail("--frames and --seconds do not go together");
    if ((o.frames || o.seconds || o.script) && !o.headless)
        return fail("--frames, --seconds and --script need --headless");
    if (o.clock && !o.headless) return fail("--clock needs --headless");
    if (o.screen && !o.headless) return fail("--screen needs --headless");
    // A headless run has no window to close, so it must be told what ends it: a number of frames,
    // a time or a script.
    if (o.headless && !o.frames && !o.seconds && !o.script)
        return fail("--headless needs --frames, --seconds or --script");
    // With this test and the one for --frames and --seconds, an accepted headless run has exactly
    // one of the three ends.
    if (o.script && (o.frames || o.seconds))
        return fail("--script runs to its end; leave out --frames and --seconds");
    // The folder from --data-dir wins, then the one from the environment, then the platform's
    // default. An environment value that is null or empty counts as not set.
    if (o.dataDir.empty())
        o.dataDir = dataDirFromEnvironment && *dataDirFromEnvironment
                        ? std::filesystem::path(dataDirFromEnvironment)
                        : Engine::Application::DefaultDataPath();
    return result;
}
