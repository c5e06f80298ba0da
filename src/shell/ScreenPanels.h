#pragma once

#include <array>
#include <string_view>

// Scene object names of the panels and pop-ups that the screen shows over the board; scripts
// list those that are open, Esc closes the topmost. A feature that adds a panel adds its name
// here (a name that the scene lacks stops debug builds).
inline constexpr auto screenPanels = std::to_array<std::string_view>(
    {"ShopPanel", "FullCatAlert", "NewCatPopup", "NewSpacePopup", "SettingsPanel",
     "OfflineRewardPanel", "SpinnerPanel", "AchievementsPanel", "CollectionPanel",
     "SaveNoticePanel", "RestorePanel", "ReplaceGamePanel"});
