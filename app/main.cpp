/*
 * Chooses between the simulate command, the records command and the game itself. The two commands
 * are told by the first argument and return before the game's options are parsed or its data
 * folder is locked. For the game, the asset root is set first, then PrepareStart must return 0 and
 * the lock must be taken before either kind of run begins.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tools/CommandLine.h"
#include "tools/HeadlessRun.h"
#include "tools/RecordsCommand.h"
#include "tools/StartUp.h"

#include "tools/SimulateRun.h"

#include "WindowModule.h"

namespace {

std::filesystem::path DefaultAssets(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) exe = argv0;
    // A program at /usr/bin/purrmerge gives /usr/share/purrmerge/assets; if that is no folder, the
    // path fixed at build time is used.
    std::filesystem::path installed = exe.parent_path().parent_path() / "share/purrmerge/assets";
    if (std::filesystem::is_directory(installed, error)) return installed;
    return PURRMERGE_SOURCE_ASSETS;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "simulate")
        return RunSimulate({args.begin() + 1, args.end()}, DefaultAssets(argv[0]));
    if (!args.empty() && args[0] == "records")
        return RunRecordsCommand({args.begin() + 1, args.end()}, std::getenv("PURRMERGE_DATA_DIR"),
                                 DefaultAssets(argv[0]), std::cout, std::cerr);
    CommandLineResult parsed = ParseCommandLine(args, std::getenv("PURRMERGE_DATA_DIR"));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help || options.version) {
        // Help wins when both options are given.
        const std::string text = options.help ? CommandLine::Usage() : CommandLine::VersionLine();
        std::fputs(text.c_str(), stdout);
        // Output may still be buffered after fputs, so a failed write, as on a full disk, can
        // first show at the flush.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    Engine::Debug::SetEcho(true);
    Engine::Debug::SetCapacity(10000);
    Engine::Resources::SetRoot(options.assets.empty() ? DefaultAssets(argv[0]) : options.assets);
    if (int status = PrepareStart(options)) return status;
    // Held until the process ends: one game per data folder, windowed or headless.
    auto lock = Wenlo::DataFolderLock::TakeForGame();
    if (!lock) return 1;

    if (options.headless) return RunHeadless(options);
    return RunWindowed(options);
}
