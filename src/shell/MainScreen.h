#pragma once

namespace Engine {
class Camera;
}

// Builds the main screen in front of the board's camera and the managers behind it: the
// top bar (coins, income, level and experience), the production bar with its tap control,
// the shop, the menu, and every panel and pop-up. Scene object names are stable: scripts
// press controls and list open panels by them.
void BuildMainScreen(Engine::Camera& camera);

// Registers the screen's templates: the shop row and the music source.
void RegisterScreenTemplates();
