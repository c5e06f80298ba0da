#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RecordWriter.h"
#include "foundation/Scripton.h"
#include "platform/Event.h"

namespace Wenlo {

// Relays the app's pause and quit to the saved records' listeners, and saves every opened
// record in the background every `autosaveSeconds` of play.
class FileDelegate : public Scripton<FileDelegate> {
  public:
    static constexpr std::string_view typeName = "FileDelegate";

    FileDelegate() {
        // The events are never empty: each starts with a listener that does nothing.
        onPause.Add([](bool) {});
        onQuit.Add([] {});
    }

    // Invoked on the file worker, while the main thread waits.
    Engine::Event<void(bool)> onPause;
    Engine::Event<void()> onQuit;
    std::vector<std::string> openedFiles;
    // One per opened file, in the same order: hands the record's bytes to the background writer
    // when they changed since its last save (always, given true); returns whether it did.
    std::vector<std::function<bool(bool)>> autosaves;

    void Update() override;
    // How many autosaves have handed records to the background writer.
    uint64_t autosaveRounds() const { return autosaveRounds_; }
    // How many autosaves have looked for changed records, whether or not any had changed.
    uint64_t autosaveChecks() const { return autosaveChecks_; }
    // The records each event saves are written as one set.
    void OnApplicationPause(bool status) override;
    void OnApplicationQuit() override;

  private:
    void ReportFailedWrites();

    float sinceAutosave_ = 0;
    uint64_t autosaveRounds_ = 0;
    uint64_t autosaveChecks_ = 0;
    // A background write failed: the next autosave writes every record again.
    bool rewriteAll_ = false;
    std::string savedLine_;
    std::vector<RecordWriter::Outcome> outcomes_;
};

} // namespace Wenlo
