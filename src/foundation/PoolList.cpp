/*
 * Gives each PoolList member its name text, which Pool::OnInitialized compares with the keys in
 * initData; a value outside the enum gives empty text.
 */
#include "foundation/PoolList.h"

namespace Wenlo {

std::string_view NameOf(PoolList key) {
    switch (key) {
    case PoolList::Coin:
        return "Coin";
    case PoolList::Box:
        return "Box";
    case PoolList::Merge:
        return "Merge";
    case PoolList::Butterfly:
        return "Butterfly";
    case PoolList::CollectorEffect:
        return "CollectorEffect";
    case PoolList::ClickEffect:
        return "ClickEffect";
    }
    return "";
}

} // namespace Wenlo
