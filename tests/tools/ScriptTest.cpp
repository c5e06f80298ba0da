/*
 * Pins what ParseLine makes of one line of script text, without starting the game. It returns a
 * Line with an optional command and an error text, and the tests cover its three outcomes: a
 * command with an empty error, neither for a line that holds nothing, and an error without a
 * command. Expected values are whole commands and whole messages, so a change to a range or a
 * wording in the parser has to be matched in these tables.
 */
#include <gtest/gtest.h>

#include "tools/Script.h"

namespace {

using namespace Script;

struct Good {
    const char* text;
    Command command;
};

TEST(ScriptParse, ReadsEveryCommand) {
    // The doubled braces of MovePoint and ClockSet are one pair for the command and one for the
    // value inside it. Both leap days are real dates by different rules: 2024 divides by 4, and
    // 2000 is a century that divides by 400.
    const Good good[] = {
        {"frames 30", Frames{30}},
        {"frames 0", Frames{0}},
        {"seconds 1.5", Seconds{1.5}},
        {"press 3", Press{3}},
        {"move 0", Move{0}},
        {"movepoint -1.5 2", MovePoint{{-1.5f, 2.0f}}},
        {"release", Release{}},
        {"drag 0 1", Drag{0, 1}},
        {"tap", Tap{}},
        {"click CatItem[0]/Buy", Click{"CatItem[0]/Buy"}},
        {"controls", Controls{}},
        {"clock set 2024-02-29 23:59:59", ClockSet{{2024, 2, 29, 23, 59, 59}}},
        {"clock set 2000-02-29 00:00:00", ClockSet{{2000, 2, 29, 0, 0, 0}}},
        {"clock advance -3600", ClockAdvance{-3600}},
        {"clock advance 0.5", ClockAdvance{0.5}},
        {"pause", Pause{}},
        {"key Escape", Key{Engine::KeyCode::Escape}},
        {"key space", Key{Engine::KeyCode::Space}},
        {"key F11", Key{Engine::KeyCode::FullScreen}},
        {"resume", Resume{}},
        {"quit", Quit{}},
        {"state", State{}},
        // Blanks of any kind separate words; a comment may follow a command.
        {"  drag\t2   3\r", Drag{2, 3}},
        {"tap # once", Tap{}},
        // Space indexes are checked against the board when the command runs.
        {"press -1", Press{-1}},
        // The ends of each number's range.
        {"frames 2147483647", Frames{2147483647}},
        {"seconds 31536000", Seconds{31536000}},
        {"clock advance 3153600000", ClockAdvance{3153600000}},
        {"clock advance -3153600000", ClockAdvance{-3153600000}},
        {"movepoint -10000 10000", MovePoint{{-10000.0f, 10000.0f}}},
    };
    for (const Good& line : good) {
        Line parsed = ParseLine(line.text);
        // EXPECT rather than ASSERT lets the loop reach the remaining rows, and the streamed text
        // tells which row failed.
        EXPECT_EQ(parsed.error, "") << line.text;
        EXPECT_EQ(parsed.command, line.command) << line.text;
    }
}

TEST(ScriptParse, BlankAndCommentLinesHoldNothing) {
    // The last text has a valid command behind its #, so it would give Frames{3} if the comment
    // were not dropped.
    for (const char* text : {"", "   ", "\t\r", "# a comment", "   # frames 3"}) {
        Line parsed = ParseLine(text);
        // No command and no error together mark a line to skip; a bad line also lacks a command
        // but has an error.
        EXPECT_EQ(parsed.command, std::nullopt) << text;
        EXPECT_EQ(parsed.error, "") << text;
    }
}

struct Bad {
    const char* text;
    const char* error;
};

TEST(ScriptParse, ExplainsABadLine) {
    // The wrong number of words gets the usage text ('frames 1 2'), while the right number with an
    // unusable value names the argument and its range ('frames 1.5'). Several rows sit just past a
    // limit accepted above: 2147483647 frames parse and 2147483648 do not. For clock, the prefix
    // grows to 'clock set' or 'clock advance' once the second word is known.
    const Bad bad[] = {
        {"jump", "unknown command 'jump'"},
        {"Frames 3", "unknown command 'Frames'"},
        {"frames", "frames: expected 'frames N'"},
        {"frames 1 2", "frames: expected 'frames N'"},
        {"frames -1", "frames: bad N '-1' (a whole number from 0 to 2147483647)"},
        {"frames 1.5", "frames: bad N '1.5' (a whole number from 0 to 2147483647)"},
        {"frames 2147483648", "frames: bad N '2147483648' (a whole number from 0 to 2147483647)"},
        {"frames 99999999999", "frames: bad N '99999999999' (a whole number from 0 to 2147483647)"},
        {"seconds -0.5", "seconds: bad S '-0.5' (seconds from 0 to 31536000)"},
        {"seconds inf", "seconds: bad S 'inf' (seconds from 0 to 31536000)"},
        // A run that would not end in a lifetime.
        {"seconds 1e30", "seconds: bad S '1e30' (seconds from 0 to 31536000)"},
        {"seconds 31536000.5", "seconds: bad S '31536000.5' (seconds from 0 to 31536000)"},
        {"press x", "press: bad K 'x' (a space index)"},
        {"press 1x", "press: bad K '1x' (a space index)"},
        {"drag 1", "drag: expected 'drag K L'"},
        {"movepoint 1 nan", "movepoint: bad Y 'nan' (a number from -10000 to 10000)"},
        // Past the range of a float.
        {"movepoint 1e300 0", "movepoint: bad X '1e300' (a number from -10000 to 10000)"},
        {"release now", "release: expected 'release'"},
        {"click", "click: expected 'click NAME'"},
        {"click Shop Button", "click: expected 'click NAME'"},
        {"clock", "clock: expected 'clock set YYYY-MM-DD HH:MM:SS' or 'clock advance S'"},
        {"clock stop", "clock: expected 'clock set YYYY-MM-DD HH:MM:SS' or 'clock advance S'"},
        {"key Esc", "key: bad NAME 'Esc' (Escape, space, s, m or F11)"},
        {"key", "key: expected 'key NAME'"},
        {"clock set 2024-01-01", "clock set: expected 'clock set YYYY-MM-DD HH:MM:SS'"},
        {"clock advance soon",
         "clock advance: bad S 'soon' (seconds from -3153600000 to 3153600000)"},
        // Would overflow the clock's seconds.
        {"clock advance 1e300",
         "clock advance: bad S '1e300' (seconds from -3153600000 to 3153600000)"},
        {"clock advance -3153600001",
         "clock advance: bad S '-3153600001' (seconds from -3153600000 to 3153600000)"},
    };
    for (const Bad& line : bad) {
        Line parsed = ParseLine(line.text);
        EXPECT_EQ(parsed.command, std::nullopt) << line.text;
        EXPECT_EQ(parsed.error, line.error) << line.text;
    }
}

// A bad token is quoted in one short line whatever it holds: at most 80 characters of it, cut
// between characters, its control bytes, quotes and backslashes escaped.
TEST(ScriptParse, QuotesABadTokenShortAndEscaped) {
    const std::string range = " (a whole number from 0 to 2147483647)";
    // Each accented letter is two bytes in UTF-8, so this is 100 bytes. After the x, 39 letters
    // make 1 + 78 = 79 bytes and a 40th would make 81, past the limit of 80. The cut therefore
    // falls at substr(0, 78), not in the middle of a letter.
    std::string accented;
    for (int i = 0; i < 50; ++i)
        accented += "\xc3\xa9";
    // The dots that mark a cut stand outside the closing quote, so they cannot be mistaken for
    // part of the token.
    const std::pair<std::string, std::string> bad[] = {
        {"frames " + std::string(200000, '7'),
         "frames: bad N '" + std::string(80, '7') + "'..." + range},
        {"jump\x01\x1b[2J", "unknown command 'jump\\x01\\x1b[2J'"},
        {"key a'b\\c", "key: bad NAME 'a\\'b\\\\c' (Escape, space, s, m or F11)"},
        {"frames x" + accented, "frames: bad N 'x" + accented.substr(0, 78) + "'..." + range},
    };
    for (const auto& [text, error] : bad) {
        // Only the start of the text goes into the trace, because the first row is over 200000
        // characters long.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(ParseLine(text).error, error);
    }
}

TEST(ScriptParse, RefusesMomentsThatAreNotOnTheCalendar) {
    // The first ten have the right shape but a field out of range; 2100 is a century that does not
    // divide by 400, so it has no 29 February. The rest break the shape, such as a one-digit
    // month, or a plus sign where a lenient number reader would still see 24.
    for (const char* moment : {"2023-02-29 10:00:00", "2100-02-29 10:00:00", "2024-04-31 10:00:00",
                               "2024-13-01 10:00:00", "2024-00-10 10:00:00", "2024-01-00 10:00:00",
                               "2024-01-01 24:00:00", "2024-01-01 10:60:00", "2024-01-01 10:00:60",
                               "0000-01-01 10:00:00", "2024-1-01 10:00:00", "2024/01/01 10:00:00",
                               "2024-01-01 10:00", "2024-01-01 10:00:0x", "+024-01-01 10:00:00"}) {
        std::string text = "clock set " + std::string(moment);
        Line parsed = ParseLine(text);
        EXPECT_EQ(parsed.error, "clock set: bad date and time '" + std::string(moment) +
                                    "' (YYYY-MM-DD HH:MM:SS)")
            << moment;
    }
}

TEST(ScriptParse, NamesACommandByTheWordsBeforeItsArguments) {
    // Default values are enough here, as the tested names carry no arguments. A clock command
    // keeps both words, the same prefix its error messages use.
    EXPECT_EQ(NameOf(ClockSet{}), "clock set");
    EXPECT_EQ(NameOf(MovePoint{}), "movepoint");
    EXPECT_EQ(NameOf(State{}), "state");
}

} // namespace
