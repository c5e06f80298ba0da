#pragma once

#include <string>
#include <vector>

namespace Wenlo {

// What the player must hear about the saved game (a damaged file kept aside, a file the game
// can't read), said by the file layer and shown by the screen, which sits above it. Told from
// the file worker while the main thread waits for it.
class SaveNotices {
  public:
    static void Tell(std::string text);
    // The notices told since the last call, oldest first.
    static std::vector<std::string> Take();
    static bool pending();
};

} // namespace Wenlo
