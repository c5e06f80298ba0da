#include "foundation/FileDelegate.h"

#include "foundation/Device.h"
#include "foundation/SaveRound.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Wenlo {

void FileDelegate::Update() {
    ReportFailedWrites();
    const float every = Device::settings().autosaveSeconds;
    if (every <= 0) return;
    sinceAutosave_ += Engine::Time::deltaTime();
    if (sinceAutosave_ < every) return;
    sinceAutosave_ = 0;
    ++autosaveRounds_;
    // The writes' outcomes come back over the next frames: room for them is made now.
    outcomes_.reserve(autosaves.size());
    const bool info = Device::settings().logs(LogType::Info);
    SaveRound round(SaveRound::Writes::InBackground);
    for (size_t i = 0; i < autosaves.size(); ++i) {
        // Told when handed over, not when written, so that a run's log stays the same each time.
        if (info) Engine::Debug::Log("File saved, event Autosave\n" + openedFiles[i]);
        autosaves[i]();
    }
}

void FileDelegate::OnApplicationPause(bool status) {
    SaveRound round(SaveRound::Writes::Now);
    onPause.Invoke(status);
}

void FileDelegate::OnApplicationQuit() {
    SaveRound round(SaveRound::Writes::Now);
    onQuit.Invoke();
}

// The writer never logs from its own thread; its failures are told here, on the main thread.
void FileDelegate::ReportFailedWrites() {
    RecordWriter::shared().TakeOutcomes(outcomes_);
    if (outcomes_.empty()) return;
    for (const RecordWriter::Outcome& outcome : outcomes_)
        if (outcome.error) Engine::Debug::LogError(*outcome.error);
    outcomes_.clear();
}

} // namespace Wenlo
