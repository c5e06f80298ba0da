#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "state/CatRecord.h"
#include "support/GameFolders.h"

namespace TestSupport {

// The built purrmerge, run headless on a script with a private data folder and the shipped
// assets. Saved records can be put in the folder first and read back after.
class ScriptedProgram {
  public:
    struct Result {
        int status = -1;
        std::vector<nlohmann::ordered_json> lines; // standard output, one JSON line each
        std::string errors;                        // standard error
    };

    // A saved game with these cats and coins (new-game values otherwise).
    void SeedGame(const std::vector<CatRecord>& cats, double coin = 0);
    // The saved record of this type as the file holds it now.
    nlohmann::ordered_json Saved(std::string_view typeName) const;

    // Runs the script from a file (--script FILE), with more options after the usual ones.
    Result Run(std::string_view script, const std::vector<std::string>& more = {}) const;

    // Runs the script with standard output sent on as shell text ("| head -1", ">/dev/full"):
    // the program's own exit status, with its standard error in errors.
    int RunInto(std::string_view script, std::string_view output, std::string& errors) const;

    const std::filesystem::path& data() const { return folders_.data(); }
    // The program's arguments, with the script argument given.
    std::vector<std::string> Arguments(const std::string& script) const;

  private:
    GameFolders folders_;
};

// The program reading its script from a pipe (--script -), so the test can read each answer
// before it sends the next command, as a bot would.
class ScriptSession {
  public:
    explicit ScriptSession(const ScriptedProgram& program);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    void Send(std::string_view lines);
    // The next line of standard output; null at its end.
    nlohmann::ordered_json Read();
    // Sends the program a signal, as a service stop or Ctrl+C would.
    void Signal(int signal);
    // Closes the script and waits for the program; its exit status.
    int Finish();
    // Ends the program at once with signal, as a crash or power cut would, and waits for it.
    void Kill(int signal);
    // The program's standard error so far.
    std::string Errors() const;

  private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    FILE* script_ = nullptr;
    FILE* output_ = nullptr;
};

// The state line's board entry of a space's cat (null when empty).
const nlohmann::ordered_json& CatOn(const nlohmann::ordered_json& state, int mapId);

} // namespace TestSupport
