/*
 * Turns a catalogue key into the text that Audio::Play compares with each entry's key, so a
 * spelling changed here must change in the asset too.
 */
#include "foundation/AudioList.h"

namespace Wenlo {

std::string_view NameOf(AudioList key) {
    switch (key) {
    case AudioList::Btn:
        return "Btn";
    case AudioList::Merge:
        return "Merge";
    case AudioList::LevelUp:
        return "LevelUp";
    case AudioList::NewThing:
        return "NewThing";
    case AudioList::OpenBox:
        return "OpenBox";
    case AudioList::FailedMove:
        return "FailedMove";
    case AudioList::BuyItem:
        return "BuyItem";
    case AudioList::TapBox:
        return "TapBox";
    case AudioList::CollectCat:
        return "CollectCat";
    case AudioList::Capture:
        return "Capture";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "";
}

} // namespace Wenlo
