/*
 * Plays parsed script commands on a running game through Engine::AppDriver and answers each with
 * an error text, empty when it ran. RunScript reads a line, RunLine parses it and Run picks the
 * Visit overload for its type, so an error travels back by return value and the first one ends the
 * script. Commands that press check their target and the pointer first, so a refused one sends no
 * input. Spaces are aimed at in world coordinates, controls in screen coordinates.
 */
#include "tools/ScriptRunner.h"

#include <istream>
#include <ostream>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "platform/AppDriver.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "shell/ScreenControls.h"
#include "tools/RunLimits.h"

namespace {
constexpr int dragSteps = 10;

std::string LineTooLong() {
    return "the line is longer than " + std::to_string(RunLimits::maxScriptLine) + " characters";
}
} // namespace

ScriptRunner::ScriptRunner(Engine::AppDriver& driver, std::ostream& out)
    : driver_(driver), out_(out), state_(driver) {}

std::string ScriptRunner::Run(const Script::Command& command) {
    // Every type in Command needs a Visit overload, or this does not compile.
    std::string error = std::visit([this](const auto& c) { return Visit(c); }, command);
    return error.empty() ? error : Script::NameOf(command) + ": " + error;
}

std::string ScriptRunner::RunLine(std::string_view text) {
    if (text.size() > RunLimits::maxScriptLine) return LineTooLong();
    Script::Line parsed = Script::ParseLine(text);
    // A blank line or a comment has neither, so it returns the empty error, which counts as
    // success.
    if (!parsed.error.empty() || !parsed.command) return parsed.error;
    return Run(*parsed.command);
}

bool ScriptRunner::ended() const {
    return driver_.app().quit() || Engine::Application::quitRequested();
}

std::string ScriptRunner::CheckSpace(int32_t space) const {
    const Map* map = Map::instance.get();
    // Without a map the count is 0, so every index is refused before PressPoint or DropPoint would
    // use the map.
    size_t count = map ? map->spaces.size() : 0;
    if (space >= 0 && static_cast<size_t>(space) < count) return "";
    return "no space " + std::to_string(space) + " (the board has spaces 0 to " +
           std::to_string(static_cast<int64_t>(count) - 1) + ")";
}

// A second press without a release is something no mouse can do.
std::string ScriptRunner::CheckReleased() const {
    return driver_.app().scene().pointer().pressed()
               ? "the pointer is already pressed (release it first)"
               : "";
}

// Call CheckSpace first: the map and the index are used unchecked. A cat is pressed at its own
// position, which need not be that of its space.
glm::vec2 ScriptRunner::PressPoint(int32_t space) const {
    const Space& at = *Map::instance->spaces[static_cast<size_t>(space)];
    const Cat* cat = at.cat.get();
    return glm::vec2(cat ? cat->transform().position() : at.transform().position());
}

glm::vec2 ScriptRunner::DropPoint(int32_t space) const {
    const Space& at = *Map::instance->spaces[static_cast<size_t>(space)];
    return glm::vec2(at.transform().position()) +
           glm::vec2(0.0f, GameConfig::instance()->valueConfig.spaceDropOffset);
}

void ScriptRunner::Print(const nlohmann::ordered_json& line) {
    // Indent -1 keeps the JSON on one line; replace puts U+FFFD for invalid UTF-8, where the
    // default would throw.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
         << std::flush;
}

std::string ScriptRunner::Visit(const Script::Frames& c) {
    driver_.Frames(c.count);
    return "";
}

std::string ScriptRunner::Visit(const Script::Seconds& c) {
    driver_.Seconds(static_cast<float>(c.seconds));
    return "";
}

std::string ScriptRunner::Visit(const Script::Press& c) {
    std::string error = CheckSpace(c.space);
    if (error.empty()) error = CheckReleased();
    if (error.empty()) driver_.PressWorld(PressPoint(c.space));
    return error;
}

// Aims where Drag lets go, and works whether or not the pointer is pressed.
std::string ScriptRunner::Visit(const Script::Move& c) {
    std::string error = CheckSpace(c.space);
    if (error.empty()) driver_.MoveWorld(DropPoint(c.space));
    return error;
}

std::string ScriptRunner::Visit(const Script::MovePoint& c) {
    driver_.MoveWorld(c.point);
    return "";
}

std::string ScriptRunner::Visit(const Script::Release&) {
    driver_.ReleaseScreen(driver_.app().scene().pointer().position());
    return "";
}

std::string ScriptRunner::Visit(const Script::Drag& c) {
    std::string error = CheckSpace(c.from);
    if (error.empty()) error = CheckSpace(c.to);
    if (error.empty()) error = CheckReleased();
    if (!error.empty()) return error;
    // Both points are taken before the press, so nothing the press changes can shift the path.
    glm::vec2 start = PressPoint(c.from);
    glm::vec2 end = DropPoint(c.to);
    driver_.PressWorld(start);
    // Steps 1 to 10 go from a tenth of the way to the end itself: from x 0 to 50 the moves are at
    // 5, 10 and so on to 50. The cast matters, as whole-number division would give 0 up to step 9.
    for (int step = 1; step <= dragSteps; ++step)
        driver_.MoveWorld(start + (end - start) * (static_cast<float>(step) / dragSteps));
    driver_.ReleaseWorld(end);
    return "";
}

// Refuses a control that is not found, is inactive or has no point to click, all before the press,
// so a refused click does not leave the pointer down.
std::string ScriptRunner::ClickControl(std::string_view path) {
    if (std::string error = CheckReleased(); !error.empty()) return error;
    const Engine::Scene& scene = driver_.app().scene();
    ScreenControls::Found found = ScreenControls::Find(scene, path);
    if (!found.control) return found.error;
    const std::string name = "'" + ScreenControls::PathOf(scene, *found.control) + "'";
    if (!found.control->isActiveAndEnabled()) return "control " + name + " is not active";
    std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
    if (!point) return "control " + name + " is outside the screen";
    driver_.PressScreen(*point);
    driver_.ReleaseScreen(*point);
    return "";
}

// Same as "click TapButton", but Run puts "tap" before an error.
std::string ScriptRunner::Visit(const Script::Tap&) {
    return ClickControl("TapButton");
}

std::string ScriptRunner::Visit(const Script::Click& c) {
    return ClickControl(c.control);
}

std::string ScriptRunner::Visit(const Script::Controls&) {
    const Engine::Scene& scene = driver_.app().scene();
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const Engine::Button* control : ScreenControls::Active(scene))
        names.push_back(ScreenControls::PathOf(scene, *control));
    Print({{"controls", std::move(names)}});
    return "";
}

std::string ScriptRunner::Visit(const Script::Key& c) {
    driver_.Key(c.key);
    return "";
}

std::string ScriptRunner::Visit(const Script::ClockSet& c) {
    Engine::Clock::Set(c.time);
    return "";
}

std::string ScriptRunner::Visit(const Script::ClockAdvance& c) {
    Engine::Clock::Advance(c.seconds);
    return "";
}

std::string ScriptRunner::Visit(const Script::Pause&) {
    driver_.Pause();
    return "";
}

std::string ScriptRunner::Visit(const Script::Resume&) {
    driver_.Resume();
    return "";
}

std::string ScriptRunner::Visit(const Script::Quit&) {
    driver_.Quit();
    return "";
}

std::string ScriptRunner::Visit(const Script::State&) {
    Print(state_.Next());
    return "";
}

namespace {

enum class ScriptLine { Read, End, TooLong };

// One line into text, without its end; an endless line is not taken into memory.
ScriptLine ReadScriptLine(std::istream& in, std::string& text) {
    text.clear();
    // Works on the buffer itself and stops at '\n' without asking for more, so a command can run
    // before the next one is written.
    std::streambuf& buffer = *in.rdbuf();
    while (true) {
        const int c = buffer.sbumpc();
        // A last line without '\n' still counts; the call after it finds nothing and answers End.
        if (c == std::char_traits<char>::eof())
            return text.empty() ? ScriptLine::End : ScriptLine::Read;
        if (c == '\n') return ScriptLine::Read;
        // Tested after '\n', so 4096 characters pass and the 4097th fails. The rest of the line
        // stays unread, as RunScript stops at this error.
        if (text.size() == RunLimits::maxScriptLine) return ScriptLine::TooLong;
        text += static_cast<char>(c);
    }
}

} // namespace

int RunScript(Engine::AppDriver& driver, std::istream& in, std::ostream& out, std::ostream& err) {
    ScriptRunner runner(driver, out);
    std::string text;
    // ended is asked before each read, so after quit the loop does not wait for more input. Blank
    // and comment lines are counted too, so the number fits the script.
    for (int line = 1; !runner.ended(); ++line) {
        ScriptLine read = ReadScriptLine(in, text);
        if (read == ScriptLine::End) break;
        std::string error = read == ScriptLine::TooLong ? LineTooLong() : runner.RunLine(text);
        if (error.empty()) continue;
        err << "script:" << line << ": " << error << std::endl;
        return 2;
    }
    return 0;
}
