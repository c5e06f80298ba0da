#pragma once

#include <array>
#include <string_view>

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

// Scene object names of the panels and pop-ups that the screen shows over the board; scripts
// list those that are open. A feature that adds a panel adds its name here.
inline constexpr auto screenPanels =
    std::to_array<std::string_view>({"ShopPanel", "FullCatAlert", "NewCatPopup", "NewSpacePopup",
                                     "SettingsPanel", "OfflineRewardPanel"});
