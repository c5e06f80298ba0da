/*
 * Turns the results of finished runs into text to read and data to plot: a table of milestones,
 * the coin ledger, the balance targets, a CSV and an SVG chart. ProgressionTable prints its own
 * rows and then appends LedgerTable and TargetsTable. A milestone is an optional time, with none
 * for a run that never got there; one such value is gathered per run, and Row or TargetRow reduces
 * them to percentiles, while the hourly figures go through Median. No state is kept between calls.
 * The code relies on each run's samples being in order of play time, and on all runs listing as
 * many kinds and levels as the first.
 */
#include "tools/SimulationReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "config/CoinFormat.h"
#include "foundation/String.h"

namespace {

// Nearest-rank percentile of the runs that reached a milestone; none when fewer than half did.
std::optional<double> Percentile(std::vector<double> values, double share, size_t runs) {
    // Doubling the count avoids a fraction: of 5 runs, 2 that reached give 4 < 5 and no figure,
    // while 3 give one. Exactly half is enough, so 2 of 4 still count.
    if (values.empty() || values.size() * 2 < runs) return std::nullopt;
    std::sort(values.begin(), values.end());
    // The rank counts from 1, hence the - 1 at the index. With 4 values a share of 0.5 gives rank
    // 2, the lower of the middle two, and 0.9 gives ceil(3.6) = 4, the largest. The clamp keeps
    // the rank inside the list if the share is 0 or rounding goes past the end.
    size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

std::string Cell(std::optional<double> seconds) {
    return seconds ? PlayTime(*seconds) : "-";
}

// One line of the milestone tables: median, 10th and 90th percentile, then how many runs got
// there. The percentiles look only at the runs that reached the milestone, so with 7/10 the
// slowest three are not in them; the last column is there to show that. The line ends in a
// newline, which TargetRow counts on.
std::string Row(const std::string& name, const std::vector<std::optional<double>>& times,
                size_t runs) {
    std::vector<double> reached;
    for (const auto& t : times)
        if (t) reached.push_back(*t);
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %11s %11s %11s %5zu/%zu\n", name.c_str(),
                  Cell(Percentile(reached, 0.5, runs)).c_str(),
                  Cell(Percentile(reached, 0.1, runs)).c_str(),
                  Cell(Percentile(reached, 0.9, runs)).c_str(), reached.size(), runs);
    return line;
}

std::string Coins(double value) {
    return Wenlo::String::toCurrency(value, coinFormatters);
}

// The sample at or just before a moment of play.
const SimulationSample* SampleAt(const SimulationResult& run, double seconds) {
    // Goes through all samples and keeps the last that fits, which is the nearest one only because
    // they are in order of time. The small tolerance accepts a sample whose time came out a hair
    // above the full hour. The result is null when the run has no sample that early, and it points
    // into `run`, so it must not outlive it.
    const SimulationSample* found = nullptr;
    for (const SimulationSample& sample : run.samples)
        if (sample.playSeconds <= seconds + 1e-6) found = &sample;
    return found;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With an even count this is the lower of the middle two, not their mean: 4 values give index
    // 1. That is the same value Percentile picks for a share of 0.5, so the medians in all the
    // tables agree.
    return values[(values.size() - 1) / 2];
}

// The longest stretch of play without a new kind or level, up to the last one; a run that
// has not reached them all also counts the stretch from its last one to the end of play.
struct Wait {
    double seconds = 0;
    // The moments at both ends, such as "kind 3" and "end". Both stay empty when no stretch is
    // longer than zero.
    std::string from, to;
};

// With `untilLastKind`, only the stretches up to the last kind count (the levels after it do
// not), and a run without the last kind counts the stretch to its end.
Wait LongestWait(const SimulationResult& run, bool untilLastKind = false) {
    // Gathers every moment that ends a wait, sorts them by time and takes the widest gap between
    // neighbours. With kind 1 at 60 s, level 1 at 300 s and kind 2 at 400 s the gaps are 60, 240
    // and 100, so the answer is 240 s from "kind 1" to "level 1". The "start" at 0 makes the time
    // to the first moment count too.
    std::vector<std::pair<double, std::string>> moments = {{0.0, "start"}};
    const std::optional<double> lastKind =
        run.kindReached.empty() ? std::nullopt : run.kindReached.back();
    bool all = true;
    auto add = [&](const std::vector<std::optional<double>>& reached, const char* name) {
        // Starts at 1 because index 0 is not something to wait for; the progression table leaves
        // it out as well.
        for (size_t i = 1; i < reached.size(); ++i) {
            if (reached[i]) {
                // Moments after the last kind are dropped here. When the run never reached the
                // last kind there is no limit to compare with, so all its moments stay in.
                if (!untilLastKind || !lastKind || *reached[i] <= *lastKind)
                    moments.push_back({*reached[i], name + std::to_string(i)});
            } else if (!untilLastKind) {
                // Missing kinds or levels matter here only when the whole run is judged. With
                // `untilLastKind` a missing level must not add the stretch to the end; only a
                // missing last kind does, which is checked after both calls.
                all = false;
            }
        }
    };
    add(run.kindReached, "kind ");
    add(run.levelReached, "level ");
    if (untilLastKind && !lastKind) all = false;
    // The last sample stands for the end of play, so a run without samples gets no final stretch.
    if (!all && !run.samples.empty()) moments.push_back({run.samples.back().playSeconds, "end"});
    // Stable, so that moments at the same time keep the order in which they were added: kinds
    // before levels, and "end" last. This decides which name a stretch is given.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Wait longest;
    for (size_t i = 1; i < moments.size(); ++i)
        if (moments[i].first - moments[i - 1].first > longest.seconds)
            longest = {moments[i].first - moments[i - 1].first, moments[i - 1].second,
                       moments[i].second};
    return longest;
}

std::string TargetRow(const char* name, const std::vector<std::optional<double>>& times,
                      size_t runs, const char* aim, bool met) {
    std::string row = Row(name, times, runs);
    // Row ends in a newline; it comes off so that the aim and the verdict go on the same line.
    row.pop_back();
    return row + "   " + aim + (met ? "  met\n" : "  NOT MET\n");
}

// The worst of the runs; none when a run never got there.
std::optional<double> Worst(const std::vector<std::optional<double>>& times) {
    double worst = 0;
    for (const auto& t : times) {
        // One run that never got there spoils the whole target: without a worst time `under`
        // answers false, however fast the others were.
        if (!t) return std::nullopt;
        worst = std::max(worst, *t);
    }
    return worst;
}

} // namespace

double CalendarSeconds(const SimulationOptions& options, double playSeconds) {
    // Without sessions the play is unbroken, and play time and clock time are the same.
    if (options.sessions <= 0) return playSeconds;
    const double session = options.sessionMinutes * 60.0;
    // The number of breaks already behind the player. With 3 sessions of 20 min and 8 h away, 1500
    // s of play is in session index 1, so the clock shows 1500 + 28800 = 30300 s. A moment exactly
    // on a boundary counts as after the break. The minimum keeps the very end of play, 3600 s
    // here, in the last session, as no break follows it.
    const double index = std::min(std::floor(playSeconds / session), options.sessions - 1.0);
    return playSeconds + index * options.awayHours * 3600.0;
}

std::string TargetsTable(const SimulationOptions& options,
                         const std::vector<SimulationResult>& runs) {
    const size_t n = runs.size();
    std::string table = "\nthe balance targets, in time of play (met: by every run)\n";
    char head[160];
    std::snprintf(head, sizeof head, "%-22s %11s %11s %11s %7s   %s\n", "target", "median", "p10",
                  "p90", "reached", "aim");
    table += head;
    // Picks one value from each run, in the order of the runs, and keeps the empty ones so that
    // Row and Worst can tell who never got there.
    auto column = [&](auto pick) {
        std::vector<std::optional<double>> times;
        for (const SimulationResult& run : runs)
            times.push_back(pick(run));
        return times;
    };
    auto under = [](const std::vector<std::optional<double>>& times, double limit) {
        const std::optional<double> worst = Worst(times);
        return worst && *worst < limit;
    };
    const auto first = column([](const SimulationResult& r) { return r.firstMerge; });
    table += TargetRow("first merge", first, n, "< 0:01:00", under(first, 60));
    const auto fifth = column([](const SimulationResult& r) -> std::optional<double> {
        // The kinds count from 0, so the fifth is at index 4. The size check treats a shorter list
        // as not reached rather than reading past its end.
        return r.kindReached.size() > 4 ? r.kindReached[4] : std::nullopt;
    });
    table += TargetRow("fifth kind (kind 4)", fifth, n, "< 0:10:00", under(fifth, 600));
    const auto board = column([](const SimulationResult& r) { return r.boardOpen; });
    table += TargetRow("whole board open", board, n, "< 4:00:00", under(board, 4 * 3600));
    // LongestWait always gives a number, so this row shows all runs as reached, even those that
    // missed the last kind; for them the stretch to the end of play is what counts.
    const auto wait = column([](const SimulationResult& r) -> std::optional<double> {
        return LongestWait(r, true).seconds;
    });
    // `under` compares strictly, while this aim includes its limit. The extra second lets a wait
    // of exactly 1800 s pass.
    table += TargetRow("longest wait", wait, n, "<= 0:30:00", under(wait, 30 * 60 + 1));
    const auto last = column([](const SimulationResult& r) -> std::optional<double> {
        return r.kindReached.empty() ? std::nullopt : r.kindReached.back();
    });
    table += Row("last kind", last, n);
    // Calendar days mean something only when the play is split into sessions with time away
    // between them, so continuous play gets no such row.
    if (options.sessions > 0) {
        std::vector<std::optional<double>> days;
        bool met = true;
        for (const auto& t : last) {
            if (!t) {
                days.push_back(std::nullopt);
                met = false;
                continue;
            }
            // Days count from 1: a last kind at 400000 s on the clock is floor(4.63) + 1 = day 5.
            // The target has both a lower and an upper bound, so a run that finishes on day 4
            // misses it just as one on day 15 does.
            const double day = std::floor(CalendarSeconds(options, *t) / 86400.0) + 1;
            days.push_back(day);
            met = met && day >= 5 && day <= 14;
        }
        // Built by hand and not with Row, because Row would print the day numbers as play times.
        // The percentiles follow the same rule, including the dash when fewer than half the runs
        // got there.
        std::vector<double> reached;
        for (const auto& d : days)
            if (d) reached.push_back(*d);
        auto cell = [&](double share) {
            const std::optional<double> d = Percentile(reached, share, n);
            return d ? "day " + std::to_string(static_cast<int>(*d)) : std::string("-");
        };
        char line[200];
        std::snprintf(line, sizeof line, "%-22s %11s %11s %11s %5zu/%zu   day 5 to 14%s\n",
                      "last kind, calendar", cell(0.5).c_str(), cell(0.1).c_str(),
                      cell(0.9).c_str(), reached.size(), n, met ? "  met" : "  NOT MET");
        table += line;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        const Wait w = LongestWait(runs[r], true);
        table += "  run " + std::to_string(r + 1) + ": longest wait " + PlayTime(w.seconds) +
                 " from " + w.from + " to " + w.to + "\n";
    }
    return table;
}

std::string PlayTime(double seconds) {
    // Rounds to whole seconds before splitting, so that a carry reaches the minutes: 59.6 gives
    // 0:01:00 and not 0:00:60. Hours are not cut at 24, so 100000 s reads 27:46:40.
    const auto total = static_cast<long long>(std::llround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

std::string ProgressionTable(const SimulationOptions& options,
                             const std::vector<SimulationResult>& runs) {
    std::string table;
    char head[256];
    // `%s` reads up to a terminating null, so the view that NameOf returns must cover a
    // null-terminated string.
    std::snprintf(head, sizeof head, "%s player, %g taps/s, %s of play",
                  NameOf(options.player).data(), static_cast<double>(options.tapsPerSecond),
                  PlayTime(options.playSeconds()).c_str());
    table += head;
    if (options.sessions > 0) {
        std::snprintf(head, sizeof head, " in %d sessions of %g min, %g h away between",
                      options.sessions, options.sessionMinutes, options.awayHours);
        table += head;
    }
    // The seed shown is that of run 1; PlayRuns gives each later run the next one, so run 3 from
    // seed 7 was played with seed 9.
    std::snprintf(head, sizeof head, "; %zu run%s from seed %u\n\n", runs.size(),
                  runs.size() == 1 ? "" : "s", options.seed);
    table += head;
    std::snprintf(head, sizeof head, "%-22s %11s %11s %11s %7s\n", "time of play to", "median",
                  "p10", "p90", "reached");
    table += head;
    const size_t n = runs.size();
    auto column = [&](auto pick) {
        std::vector<std::optional<double>> times;
        for (const SimulationResult& run : runs)
            times.push_back(pick(run));
        return times;
    };
    table += Row("first merge", column([](const SimulationResult& r) { return r.firstMerge; }), n);
    // The first run sets the number of rows, and the lambdas below index the other runs without a
    // check. Runs with shorter lists must not be mixed in.
    const size_t kinds = runs.empty() ? 0 : runs[0].kindReached.size();
    for (size_t k = 1; k < kinds; ++k)
        table += Row("kind " + std::to_string(k),
                     column([k](const SimulationResult& r) { return r.kindReached[k]; }), n);
    const size_t levels = runs.empty() ? 0 : runs[0].levelReached.size();
    for (size_t l = 1; l < levels; ++l)
        table += Row("level " + std::to_string(l),
                     column([l](const SimulationResult& r) { return r.levelReached[l]; }), n);
    table +=
        Row("whole board open", column([](const SimulationResult& r) { return r.boardOpen; }), n);
    // Here the levels count to the end of play, unlike the row of the same name among the targets,
    // which stops at the last kind. The two can therefore differ for the same runs.
    table += Row("longest wait", column([](const SimulationResult& r) -> std::optional<double> {
                     return LongestWait(r).seconds;
                 }),
                 n);
    for (size_t r = 0; r < runs.size(); ++r) {
        const Wait wait = LongestWait(runs[r]);
        table += "  run " + std::to_string(r + 1) + ": " + PlayTime(wait.seconds) + " from " +
                 wait.from + " to " + wait.to + "\n";
    }

    table += "\nhour of play   coins (median)   income/s (median)   level   highest kind\n";
    // A begun hour gets a row of its own: 2.5 h of play gives 3. The small subtraction keeps a
    // whole number of hours that came out slightly high from adding an extra row.
    const double hours = std::ceil(options.playSeconds() / 3600.0 - 1e-9);
    for (int h = 1; h <= static_cast<int>(hours); ++h) {
        std::vector<double> coins, income, level, kind;
        // The last row may cover only part of an hour, so its moment is capped at the end of play.
        // A run without a sample by then is left out of that row's medians. The columns are
        // reduced apart from each other, so the coins and the level in one row may come from
        // different runs.
        for (const SimulationResult& run : runs)
            if (const SimulationSample* s =
                    SampleAt(run, std::min(h * 3600.0, options.playSeconds()))) {
                coins.push_back(s->coins);
                income.push_back(s->income);
                level.push_back(s->level);
                kind.push_back(s->highestKind);
            }
        char line[160];
        std::snprintf(line, sizeof line, "%12d %16s %19s %7.0f %14.0f\n", h,
                      Coins(Median(coins)).c_str(), Coins(Median(income)).c_str(), Median(level),
                      Median(kind));
        table += line;
    }
    std::vector<double> claimed, merges, offline;
    for (const SimulationResult& run : runs) {
        claimed.push_back(run.achievementsClaimed);
        merges.push_back(static_cast<double>(run.merges));
        offline.push_back(static_cast<double>(run.offlineRewards.size()));
    }
    std::snprintf(head, sizeof head,
                  "\nmerges (median) %.0f; achievements claimed (median) %.0f; offline rewards "
                  "taken (median) %.0f\n",
                  Median(merges), Median(claimed), Median(offline));
    table += head;
    table += LedgerTable(runs);
    table += TargetsTable(options, runs);
    return table;
}

std::string LedgerTable(const std::vector<SimulationResult>& runs) {
    std::string table =
        "\nhour of play   earned: cats   offline   achievements   spent in the shop "
        "(medians)\n";
    // The longest ledger sets the number of rows; a shorter one counts as zero beyond its end.
    // That differs from the hourly table of samples, where a run without data is left out.
    size_t hours = 0, kinds = 0;
    for (const SimulationResult& run : runs) {
        hours = std::max(hours, run.ledger.hourly.size());
        kinds = std::max(kinds, run.ledger.spentByKind.size());
    }
    char line[200];
    // Prints one row of medians. `pick` returns the sources by value, since for an hour beyond a
    // run's ledger there is nothing to refer to.
    auto sources = [&](const char* label, auto pick) {
        std::vector<double> cats, offline, achievements, spent;
        for (const SimulationResult& run : runs) {
            const CoinSources s = pick(run);
            cats.push_back(s.cats);
            offline.push_back(s.offline);
            achievements.push_back(s.achievements);
            spent.push_back(s.spent);
        }
        std::snprintf(line, sizeof line, "%12s %14s %9s %14s %19s\n", label,
                      Coins(Median(cats)).c_str(), Coins(Median(offline)).c_str(),
                      Coins(Median(achievements)).c_str(), Coins(Median(spent)).c_str());
        table += line;
    };
    for (size_t h = 0; h < hours; ++h)
        sources(std::to_string(h + 1).c_str(), [h](const SimulationResult& run) {
            return h < run.ledger.hourly.size() ? run.ledger.hourly[h] : CoinSources{};
        });
    // The median of the runs' totals, not the sum of the rows above, so the column need not add
    // up.
    sources("all", [](const SimulationResult& run) { return run.ledger.Total(); });

    table += "\ncoins spent per kind bought (median)\n";
    for (size_t kind = 0; kind < kinds; ++kind) {
        std::vector<double> spent;
        for (const SimulationResult& run : runs)
            spent.push_back(kind < run.ledger.spentByKind.size() ? run.ledger.spentByKind[kind]
                                                                 : 0.0);
        // The lower median is above zero only when more than half the runs spent something on the
        // kind: with 0, 0, 5, 5 it is 0 and the kind gets no line.
        if (Median(spent) <= 0) continue;
        std::snprintf(line, sizeof line, "  kind %2zu %14s\n", kind, Coins(Median(spent)).c_str());
        table += line;
    }

    table += "\ntime the player could not act, by what covered the board (per run)\n";
    for (size_t r = 0; r < runs.size(); ++r) {
        const SimulationLedger& ledger = runs[r].ledger;
        // The share is taken of the play that really happened, up to the last sample, and not of
        // the play asked for. A run without samples shows 0 % instead of dividing by zero.
        const double played = runs[r].samples.empty() ? 0 : runs[r].samples.back().playSeconds;
        std::snprintf(line, sizeof line, "  run %zu: %s (%.1f %% of play)", r + 1,
                      PlayTime(ledger.BlockedSeconds()).c_str(),
                      played > 0 ? 100.0 * ledger.BlockedSeconds() / played : 0.0);
        table += line;
        for (const auto& [what, seconds] : ledger.blocked)
            table += "; " + what + " " + PlayTime(seconds);
        if (ledger.longestBlock.second > 0)
            table += "; longest at once " + PlayTime(ledger.longestBlock.second) + " (" +
                     ledger.longestBlock.first + ")";
        table += "\n";
    }
    return table;
}

void WriteProgressCsv(std::ostream& out, const std::vector<SimulationResult>& runs) {
    out << "run,seconds,coins,income,level,highestKind,spaces\n";
    char line[256];
    for (size_t r = 0; r < runs.size(); ++r)
        for (const SimulationSample& s : runs[r].samples) {
            // 17 significant digits let a reader get back exactly the same double, while the time
            // is rounded to whole seconds. The order of the values must match the header line
            // above.
            std::snprintf(line, sizeof line, "%zu,%.0f,%.17g,%.17g,%d,%d,%d\n", r + 1,
                          s.playSeconds, s.coins, s.income, s.level, s.highestKind, s.spaces);
            out << line;
        }
}

namespace {

// Maps play time and values to SVG coordinates inside one frame. `maxX` must be above zero, which
// the chart makes sure of by starting it at 60 s.
struct Plot {
    double left, top, width, height;
    double maxX;
    double minY, maxY;
    bool logY;

    double X(double seconds) const { return left + width * seconds / maxX; }
    double Y(double value) const {
        // On a logarithmic scale values below 1 are drawn at 1, as zero coins have no logarithm.
        // With the range 1 to 1e6 in a frame of height 260 at top 40, a value of 1000 lies at 40 +
        // 260 - 260 * 3 / 6 = 170. The subtraction turns the axis over, because y grows downwards
        // in SVG.
        double v = logY ? std::log10(std::max(value, 1.0)) : value;
        double lo = logY ? std::log10(std::max(minY, 1.0)) : minY;
        double hi = logY ? std::log10(std::max(maxY, 10.0)) : maxY;
        // Widens a range without extent, so that the division below stays defined.
        if (hi <= lo) hi = lo + 1;
        return top + height - height * (v - lo) / (hi - lo);
    }
};

// Draws one run as one curve; `pick` chooses which value of the sample is plotted, so both frames
// share this code.
template <class Pick>
void Line(std::ostream& out, const Plot& plot, const SimulationResult& run, Pick pick,
          const char* colour, double opacity) {
    out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-opacity=\"" << opacity
        << "\" stroke-width=\"1.5\" points=\"";
    char point[64];
    for (const SimulationSample& s : run.samples) {
        std::snprintf(point, sizeof point, "%.1f,%.1f ", plot.X(s.playSeconds), plot.Y(pick(s)));
        out << point;
    }
    out << "\"/>\n";
}

void Axis(std::ostream& out, const Plot& plot, const char* title) {
    out << "<rect x=\"" << plot.left << "\" y=\"" << plot.top << "\" width=\"" << plot.width
        << "\" height=\"" << plot.height << "\" fill=\"none\" stroke=\"#999\"/>\n";
    out << "<text x=\"" << plot.left << "\" y=\"" << plot.top - 8 << "\">" << title << "</text>\n";
    const int hours = static_cast<int>(std::ceil(plot.maxX / 3600.0));
    // Thins out the labels on long runs: 30 hours give a step of 30 / 12 = 2, and anything below
    // 24 hours is labelled hourly.
    const int step = std::max(1, hours / 12);
    for (int h = 0; h <= hours; h += step)
        out << "<text x=\"" << plot.X(h * 3600.0) << "\" y=\"" << plot.top + plot.height + 16
            << "\" text-anchor=\"middle\">" << h << " h</text>\n";
}

} // namespace

void WriteProgressChart(std::ostream& out, const std::vector<SimulationResult>& runs) {
    // The starting values are floors that keep the scales usable when there are no samples or all
    // values are small. Coins and income share one axis, so the larger of them sets its top; level
    // and kind do the same in the lower frame.
    double maxX = 60, maxCoins = 10, maxLevel = 1;
    for (const SimulationResult& run : runs)
        for (const SimulationSample& s : run.samples) {
            maxX = std::max(maxX, s.playSeconds);
            maxCoins = std::max({maxCoins, s.coins, s.income});
            maxLevel = std::max({maxLevel, double(s.level), double(s.highestKind)});
        }
    const Plot money{70, 40, 760, 260, maxX, 1, maxCoins, true};
    const Plot progress{70, 380, 760, 200, maxX, 0, maxLevel, false};
    // Half transparent when several runs lie over one another, so that places where they agree
    // look darker.
    const double opacity = runs.size() > 1 ? 0.5 : 1.0;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"620\" "
           "font-family=\"sans-serif\" font-size=\"12\">\n"
           "<rect width=\"900\" height=\"620\" fill=\"white\"/>\n";
    Axis(out, money, "coins (blue) and income per second (orange), logarithmic");
    // A label every three powers of ten. The slight allowance keeps the top label when the maximum
    // is that power itself but `pow` comes out a little higher.
    for (int e = 0; std::pow(10.0, e) <= maxCoins * 1.0001; e += 3)
        out << "<text x=\"" << money.left - 6 << "\" y=\"" << money.Y(std::pow(10.0, e)) + 4
            << "\" text-anchor=\"end\">1e" << e << "</text>\n";
    for (const SimulationResult& run : runs) {
        Line(
            out, money, run, [](const SimulationSample& s) { return s.coins; }, "#2a6fdb", opacity);
        Line(
            out, money, run, [](const SimulationSample& s) { return s.income; }, "#e8871e",
            opacity);
    }
    Axis(out, progress, "level (green) and highest cat kind (purple)");
    for (int v = 0; v <= static_cast<int>(maxLevel); v += 5)
        out << "<text x=\"" << progress.left - 6 << "\" y=\"" << progress.Y(v) + 4
            << "\" text-anchor=\"end\">" << v << "</text>\n";
    for (const SimulationResult& run : runs) {
        Line(
            out, progress, run, [](const SimulationSample& s) { return double(s.level); },
            "#2e9e4f", opacity);
        Line(
            out, progress, run, [](const SimulationSample& s) { return double(s.highestKind); },
            "#8a3fc7", opacity);
    }
    out << "</svg>\n";
}
