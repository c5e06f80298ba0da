#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/Simulation.h"

// What the simulator prints and writes about its runs: the progression table (medians and
// the 10th and 90th percentiles over the runs), progress.csv and a chart as SVG.
std::string ProgressionTable(const SimulationOptions& options,
                             const std::vector<SimulationResult>& runs);
// Where the coins came from each hour and where they went, and the time the player spent
// unable to act, by what covered the board.
std::string LedgerTable(const std::vector<SimulationResult>& runs);
// The balance targets of every way of playing, against their aims.
std::string TargetsTable(const SimulationOptions& options,
                         const std::vector<SimulationResult>& runs);
// The device clock's seconds since the start at a moment of play: sessions add their time away.
double CalendarSeconds(const SimulationOptions& options, double playSeconds);
void WriteProgressCsv(std::ostream& out, const std::vector<SimulationResult>& runs);
void WriteProgressChart(std::ostream& out, const std::vector<SimulationResult>& runs);

// "H:MM:SS" of a number of seconds.
std::string PlayTime(double seconds);
