#pragma once

#include <string_view>

namespace Wenlo {

// Keys of the sound catalogue; the catalogue finds an entry by the member's name text.
enum class AudioList {
    Btn = 0,
    Merge = 1,
    LevelUp = 2,
    NewThing = 3,
    OpenBox = 4,
    FailedMove = 5,
    BuyItem = 6,
    TapBox = 7,
    CollectCat = 8,
    Capture = 9,
};

enum class AudioCategory { SoundEffect = 0, BackgroundMusic = 1 };

std::string_view NameOf(AudioList key);

} // namespace Wenlo
