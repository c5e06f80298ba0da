#pragma once

#include <cstddef>
#include <string_view>

namespace Wenlo {

// Kinds of pooled effects. The pool finds a kind by the member's name text.
enum class PoolList {
    Coin = 0,
    Box = 1,
    Merge = 2,
    Butterfly = 3,
    CollectorEffect = 4,
    ClickEffect = 5
};

// The number of kinds: the last member's value and one.
inline constexpr size_t PoolKindCount = static_cast<size_t>(PoolList::ClickEffect) + 1;

std::string_view NameOf(PoolList key);

} // namespace Wenlo
