/*
 * Carries the simulate command from its words to an exit status: parse, settle the assets folder,
 * play the runs, then report. A bad command line or bad assets end with 2, a folder, run or file
 * that fails with 1, and a finished command with 0. The folder for the files is made before the
 * runs are played, so a path that cannot be made costs no simulated play.
 */
#include "tools/SimulateRun.h"

#include <cstdio>
#include <fstream>

#include "platform/Resources.h"
#include "tools/SimulateOptions.h"
#include "tools/SimulationReport.h"
#include "tools/SimulationResultJson.h"
#include "tools/SimulationRuns.h"
#include "tools/StartUp.h"

namespace {

bool MakeOutFolder(const std::filesystem::path& out) {
    if (out.empty()) return true;
    // With an error code the call reports failure here instead of throwing, and a folder that
    // already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (!error) return true;
    std::fprintf(stderr, "purrmerge simulate: cannot make %s: %s\n", out.c_str(),
                 error.message().c_str());
    return false;
}

int Report(const SimulateCommand& command, const std::vector<SimulationResult>& results) {
    std::fputs(ProgressionTable(command.simulation, results).c_str(), stdout);
    if (command.out.empty()) return 0;
    std::ofstream csv(command.out / "progress.csv");
    WriteProgressCsv(csv, results);
    std::ofstream svg(command.out / "progress.svg");
    WriteProgressChart(svg, results);
    // Everything measured, for tools/balance_report.py to set players side by side.
    nlohmann::json all = {{"options", ToJson(command.simulation)},
                          {"runs", nlohmann::json::array()}};
    for (const SimulationResult& result : results)
        all["runs"].push_back(ToJson(result));
    std::ofstream json(command.out / "runs.json");
    json << all.dump() << "\n";
    if (csv && svg && json) return 0;
    std::fprintf(stderr, "purrmerge simulate: cannot write into %s\n", command.out.c_str());
    return 1;
}

} // namespace

int RunSimulate(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets) {
    SimulateCommandResult parsed = ParseSimulateCommand(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    SimulateCommand command = parsed.command;
    if (command.help) {
        std::fputs(("usage:\n" + SimulateUsage()).c_str(), stdout);
        // fputs may only fill the buffer, so the flush is what lets a failed write show in the
        // exit status.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // The default is written back into the command because Simulate sets its own resource root
    // from these options.
    if (command.simulation.assets.empty()) command.simulation.assets = defaultAssets;
    // Checked once here, as every start does, rather than crashing in each run.
    Engine::Resources::SetRoot(command.simulation.assets);
    if (ReportBadAssets()) return 2;
    if (!MakeOutFolder(command.out)) return 1;
    std::optional<std::vector<SimulationResult>> results = PlayRuns(command);
    if (!results) return 1;
    return Report(command, *results);
}
