#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "tools/GameStateJson.h"
#include "tools/Script.h"

namespace Engine {
class AppDriver;
}

// Plays script commands on a started game, every press through the same pointer routing as
// the mouse. JSON lines (state, controls) go to out, one per line, flushed at once so that a
// program at the other end of a pipe can answer them.
class ScriptRunner {
  public:
    ScriptRunner(Engine::AppDriver& driver, std::ostream& out);

    // Runs one command; the answer is why it could not run (empty when it ran).
    std::string Run(const Script::Command& command);
    // Reads and runs one line of a script (a command, a comment or nothing), as Run answers.
    std::string RunLine(std::string_view text);
    // After quit, when the game quit by itself or was asked to (a signal): later commands
    // would not run.
    bool ended() const;

  private:
    std::string Visit(const Script::Frames& c);
    std::string Visit(const Script::Seconds& c);
    std::string Visit(const Script::Press& c);
    std::string Visit(const Script::Move& c);
    std::string Visit(const Script::MovePoint& c);
    std::string Visit(const Script::Release& c);
    std::string Visit(const Script::Drag& c);
    std::string Visit(const Script::Tap& c);
    std::string Visit(const Script::Click& c);
    std::string Visit(const Script::Controls& c);
    std::string Visit(const Script::Key& c);
    std::string Visit(const Script::ClockSet& c);
    std::string Visit(const Script::ClockAdvance& c);
    std::string Visit(const Script::Pause& c);
    std::string Visit(const Script::Resume& c);
    std::string Visit(const Script::Quit& c);
    std::string Visit(const Script::State& c);

    // Checks the space index: an error message, or empty.
    std::string CheckSpace(int32_t space) const;
    std::string CheckReleased() const;
    std::string ClickControl(std::string_view path);
    glm::vec2 PressPoint(int32_t space) const;
    glm::vec2 DropPoint(int32_t space) const;
    void Print(const nlohmann::ordered_json& line);

    Engine::AppDriver& driver_;
    std::ostream& out_;
    GameStateJson state_;
};

// Reads the script line by line from in and runs each line as it comes (a bot can write its
// next command after reading the answer to the last). A line that cannot run stops the script
// with "script:LINE: message" on err. Returns 0, or 2 after such an error. The caller quits
// the game afterwards (quit in the script already did).
int RunScript(Engine::AppDriver& driver, std::istream& in, std::ostream& out, std::ostream& err);
