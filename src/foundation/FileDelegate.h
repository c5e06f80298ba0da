#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Scripton.h"
#include "platform/Event.h"

namespace Wenlo {

// Relays the app's pause and quit to the saved records' listeners.
class FileDelegate : public Scripton<FileDelegate> {
  public:
    static constexpr std::string_view typeName = "FileDelegate";

    FileDelegate() {
        // The events are never empty: each starts with a listener that does nothing.
        onPause.Add([](bool) {});
        onQuit.Add([] {});
    }

    Engine::Event<void(bool)> onPause;
    Engine::Event<void()> onQuit;
    std::vector<std::string> openedFiles;

    void OnApplicationPause(bool status) override { onPause.Invoke(status); }
    void OnApplicationQuit() override { onQuit.Invoke(); }
};

} // namespace Wenlo
