#pragma once

#include <array>
#include <string_view>

// The pictures the program's own code draws by name (the screens, the templates, the sample
// ads, the window icon); the configuration names the rest. The start checks both, so a
// picture named in code belongs here too (a test builds the whole game and holds them
// together).
inline constexpr auto kCodeArt = std::to_array<std::string_view>({
    "bg/bg_0",
    "board/box",
    "board/deco_fishbowl",
    "board/deco_lamp",
    "board/deco_plant",
    "board/deco_yarn",
    "board/rug",
    "board/space_0",
    "board/surprise_box",
    "cats/cat_00",
    "cats/cat_02",
    "cats/cat_04",
    "fx/box_puff",
    "fx/exp_sparkle",
    "fx/merge_burst",
    "fx/particle",
    "fx/tap_ripple",
    "ui/bar_back",
    "ui/bar_fill",
    "ui/button",
    "ui/button_blue",
    "ui/button_green",
    "ui/circle",
    "ui/coin",
    "ui/hint_hand",
    "ui/icon_achievements",
    "ui/icon_autoplay",
    "ui/icon_close",
    "ui/icon_collection",
    "ui/icon_double_speed",
    "ui/icon_level",
    "ui/icon_lock",
    "ui/icon_menu",
    "ui/icon_rate",
    "ui/icon_settings",
    "ui/icon_share",
    "ui/icon_shop",
    "ui/icon_sound_on",
    "ui/icon_video",
    "ui/panel",
    "ui/topbar",
});
