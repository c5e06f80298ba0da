#pragma once

#include <bitset>
#include <cstddef>

namespace Engine {

// Why the app is in the background, as a phone puts it there: its window is hidden (minimised,
// covered, the page in another tab) or a full-screen ad covers it. While any reason holds, no
// frame of the game runs.
enum class BackgroundReason { Hidden, FullScreenAd, Count };

class Background {
  public:
    // Sets or clears one reason. True when the app crossed between the foreground and the
    // background, that is, when the pause callbacks are due (with active()).
    bool Set(BackgroundReason reason, bool on) {
        const bool before = active();
        reasons_.set(static_cast<size_t>(reason), on);
        return before != active();
    }
    bool active() const { return reasons_.any(); }
    bool holds(BackgroundReason reason) const { return reasons_.test(static_cast<size_t>(reason)); }

  private:
    std::bitset<static_cast<size_t>(BackgroundReason::Count)> reasons_;
};

} // namespace Engine
