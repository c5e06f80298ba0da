#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
class Scene;
} // namespace Engine

// Screen controls by name, for scripts. A control path is one or more object names joined by
// '/': the last one names the control's own object, the ones before name objects above it (at
// any depth, in order). "Name[i]" is the i-th (from 0) of the objects of that name under one
// parent. So "CatItem[2]/Buy" is the Buy control of the third shop row.
namespace ScreenControls {

struct Found {
    Engine::Button* control = nullptr;
    std::string error; // why no control was found
};

// The one control that the path names. Controls that are switched off count too (the caller
// decides what to do with them), so a path means the same whatever is open.
Found Find(const Engine::Scene& scene, std::string_view path);

// The shortest path that Find resolves to this control: its object's name, preceded by names
// of objects above it that each occur once in the scene, as far as needed.
std::string PathOf(const Engine::Scene& scene, const Engine::Button& control);

// The screen point at the centre of the control, where a click presses; none while that lies
// outside the screen (the closed menu waits beside it), as no mouse can press there.
std::optional<glm::vec2> ClickPoint(const Engine::Button& control);

// Every control a click can press now: enabled, interactable, active in hierarchy and with its
// centre on the screen, in scene order. One under an open pop-up's shade counts too: the
// press lands on the shade, as a player's would.

std::vector<Engine::Button*> Active(const Engine::Scene& scene);

} // namespace ScreenControls
