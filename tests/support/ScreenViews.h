#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
class Scene;
class Text;
class Transform;
} // namespace Engine

namespace TestSupport {

class GameHarness;

// A control's rectangle on the screen.
struct Box {
    std::string name;
    glm::vec2 min, max;                    // reference pixels of the play area
    const Engine::Transform* of = nullptr; // the control's
};

Box ScreenBox(const Engine::Button& control);
// Edges that touch do not overlap; a pixel's rounding neither.
bool Overlap(const Box& a, const Box& b);
bool Under(const Engine::Transform& t, const Engine::Transform& above);

// A text as it is drawn: its rectangle, and the extent of its laid-out lines at the size it is
// drawn at (a text too long for its rectangle reaches past it), rim included, as the text
// measure in use lays them out.
struct DrawnText {
    const Engine::Text* text;
    Box rect, drawn;
    glm::vec2 layoutSize;
    float size; // the drawn font size in screen pixels
};

DrawnText Drawn(const Engine::Text& text);
// The texts a player sees now, those under `within` only when given: on, not empty, not clear
// and not waiting beside the screen (the closed menu's).
std::vector<DrawnText> VisibleTexts(const Engine::Scene& scene,
                                    const Engine::Transform* within = nullptr);
// The controls a press can reach now, those under `within` only when given.
std::vector<Box> Reachable(GameHarness& game, const Engine::Transform* within = nullptr);
// Each achievement's claim control as when it can be claimed, so its size is measured.
void ClaimableEverywhere();
// A late board in the saved game, to start on: most spaces open, a cat on each.
void SeedLateBoard();

using ViewCheck = std::function<void(const std::vector<DrawnText>& texts,
                                     const std::vector<Box>& controls, const std::string& where)>;
// Runs check on the main screen (its coins rising, then under double speed), each toast, the
// open menu and each panel alone, each panel once per content of the texts it fills.
void EachView(GameHarness& game, const ViewCheck& check);

} // namespace TestSupport
