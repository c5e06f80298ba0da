/*
 * Runs the built program as a child process and hands its output to the tests. ScriptedProgram
 * plays a whole script through a shell and returns when it has ended, while ScriptSession holds
 * pipes to a live program so that a test can alternate Send and Read. Both build the command line
 * with Arguments and so use the same data folder, which SeedGame can fill before a run and Saved
 * can read after it. The script and error files go beside that folder, not in it, under fixed
 * names that the next run overwrites.
 */
#include "tools/ScriptedProgram.h"

#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "state/GameData.h"

extern char** environ;

namespace TestSupport {
namespace {

// Makes one shell word of any text. A single quote cannot be escaped inside single quotes, so it
// closes them, adds \' and opens them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Takes only text that ends in a newline, so an unfinished last line is left out. A finished line
// that is not JSON makes parse throw.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& text) {
    std::vector<nlohmann::ordered_json> lines;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(nlohmann::ordered_json::parse(text.substr(at, end - at)));
    return lines;
}

// Turns a wait status into one number as a shell does: exit code 3 stays 3, and death by signal 9
// gives 137.
int ExitStatus(int wait) {
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
}

} // namespace

void ScriptedProgram::SeedGame(const std::vector<CatRecord>& cats, double coin) {
    nlohmann::ordered_json json;
    // Starting from a default GameData fills in every field it writes; the two keys below must
    // match its spelling, or they would be added beside the defaults instead of replacing them.
    to_json(json, GameData());
    json["catDatas"] = cats;
    json["_coin"] = coin;
    std::optional<std::string> bytes = Wenlo::EncodeRecordFile(json.dump());
    ASSERT_TRUE(bytes);
    ASSERT_FALSE(Wenlo::WriteFileAtomically(folders_.record("GameData"), *bytes));
}

// Gives a JSON null both when the file cannot be read and when it does not decode.
nlohmann::ordered_json ScriptedProgram::Saved(std::string_view typeName) const {
    std::optional<std::string> bytes = Wenlo::ReadWholeFile(folders_.record(typeName));
    if (!bytes) return nullptr;
    Wenlo::RecordFileText text = Wenlo::DecodeRecordFile(*bytes);
    return text.json ? nlohmann::ordered_json::parse(*text.json) : nullptr;
}

std::vector<std::string> ScriptedProgram::Arguments(const std::string& script) const {
    return {PURRMERGE_PROGRAM, "--headless",
            "--script",        script,
            "--data-dir",      folders_.data().string(),
            "--assets",        PURRMERGE_SOURCE_ASSETS,
            "--seed",          "7"};
}

ScriptedProgram::Result ScriptedProgram::Run(std::string_view script,
                                             const std::vector<std::string>& more) const {
    std::filesystem::path file = folders_.data().parent_path() / "script.txt";
    std::filesystem::path errors = folders_.data().parent_path() / "errors.txt";
    WriteBytes(file, script);
    // With exec the program takes the shell's place, so pclose reports the program's own end,
    // including a signal.
    std::string command = "exec";
    std::vector<std::string> arguments = Arguments(file.string());
    arguments.insert(arguments.end(), more.begin(), more.end());
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    command += " 2>" + Quoted(errors.string());
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // The pipe has been read to its end by now, and pclose waits for the exit, so the errors file
    // is complete when it is read below.
    result.status = ExitStatus(pclose(pipe));
    result.lines = JsonLines(out);
    result.errors = ReadBytes(errors);
    return result;
}

int ScriptedProgram::RunInto(std::string_view script, std::string_view output,
                             std::string& errors) const {
    const std::filesystem::path folder = folders_.data().parent_path();
    const std::filesystem::path file = folder / "script.txt", status = folder / "status.txt";
    WriteBytes(file, script);
    // The braces let the output text apply to the group while the status goes to a file. With "|
    // head -1" the shell would otherwise report the status of head. There is no exec here, because
    // the shell must live on to run echo.
    std::string command = "{";
    for (const std::string& argument : Arguments(file.string()))
        command += " " + Quoted(argument);
    command += " 2>" + Quoted((folder / "errors.txt").string()) + "; echo $? >" +
               Quoted(status.string()) + "; } " + std::string(output);
    if (std::system(command.c_str()) == -1) return -1;
    errors = ReadBytes(folder / "errors.txt");
    return std::atoi(ReadBytes(status).c_str());
}

ScriptSession::ScriptSession(const ScriptedProgram& program) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    std::filesystem::path errors = program.data().parent_path() / "session-errors.txt";
    errors_ = errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // These run in the child after the dup2 steps. If it kept its copy of in[1], it would never
    // see the end of its own script.
    for (int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> arguments = program.Arguments("-");
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must stay unchanged until the spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here too; while this process held out[1], output_ would never
    // reach its end.
    close(in[0]);
    close(out[1]);
    script_ = fdopen(in[1], "w");
    output_ = fdopen(out[0], "r");
}

ScriptSession::~ScriptSession() {
    Finish();
}

void ScriptSession::Send(std::string_view lines) {
    if (!script_) return;
    fwrite(lines.data(), 1, lines.size(), script_);
    // Without the flush the lines could stay in the buffer, leaving the program waiting for them
    // and Read waiting for the program.
    fflush(script_);
}

// Blocks until a whole line or the end of output arrives. An empty line also reads as null.
nlohmann::ordered_json ScriptSession::Read() {
    std::string line;
    for (int c; output_ && (c = fgetc(output_)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    return line.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(line);
}

void ScriptSession::Signal(int signal) {
    // The guard matters because kill with a pid of -1 addresses every process this one may signal.
    if (pid_ > 0) kill(pid_, signal);
}

int ScriptSession::Finish() {
    // Closing the script comes first, since it is what tells the program that no more commands
    // follow. A second call finds everything cleared and returns -1, so the destructor may follow
    // an explicit Finish.
    if (script_) fclose(script_);
    script_ = nullptr;
    // Read to the end, so the program never writes into a closed pipe.
    while (output_ && fgetc(output_) != EOF) {
    }
    if (output_) fclose(output_);
    output_ = nullptr;
    int wait = 0;
    if (pid_ <= 0 || waitpid(pid_, &wait, 0) != pid_) return -1;
    pid_ = -1;
    return ExitStatus(wait);
}

void ScriptSession::Kill(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
    Finish();
}

std::string ScriptSession::Errors() const {
    return ReadBytes(errors_);
}

// The reference points into state, which must outlive it. A missing key or a space off the board
// makes at throw, and a negative mapId does too, as it becomes a huge index.
const nlohmann::ordered_json& CatOn(const nlohmann::ordered_json& state, int mapId) {
    return state.at("board").at("spaces").at(static_cast<size_t>(mapId)).at("cat");
}

} // namespace TestSupport
