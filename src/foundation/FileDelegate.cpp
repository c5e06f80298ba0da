#include "foundation/FileDelegate.h"

#include "foundation/Device.h"
#include "foundation/SaveRound.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Worker.h"

namespace Wenlo {

void FileDelegate::Update() {
    ReportFailedWrites();
    const float every = Device::settings().autosaveSeconds;
    if (every <= 0) return;
    sinceAutosave_ += Engine::Time::deltaTime();
    if (sinceAutosave_ < every) return;
    sinceAutosave_ = 0;
    ++autosaveChecks_;
    // The writes' outcomes come back over the next frames: room for them is made now.
    outcomes_.reserve(autosaves.size());
    // One line names the records handed over; told then, not when written, so that a run's log
    // stays the same each time.
    savedLine_ = "File saved, event Autosave";
    bool handed = false;
    {
        SaveRound round(SaveRound::Writes::InBackground);
        for (size_t i = 0; i < autosaves.size(); ++i)
            if (autosaves[i](rewriteAll_)) {
                handed = true;
                savedLine_ += "\n" + openedFiles[i];
            }
    }
    rewriteAll_ = false;
    if (!handed) return;
    ++autosaveRounds_;
    if (Device::settings().logs(LogType::Info)) Engine::Debug::Log(savedLine_);
}

// Each record's listener hands its save to the file worker. Handed over all at once they run
// there in place, one after the other as before: one hand-over (two threads woken) instead of
// one per record.
void FileDelegate::OnApplicationPause(bool status) {
    SaveRound round(SaveRound::Writes::Now);
    Engine::RunOnWorker([&] { onPause.Invoke(status); });
}

void FileDelegate::OnApplicationQuit() {
    SaveRound round(SaveRound::Writes::Now);
    Engine::RunOnWorker([&] { onQuit.Invoke(); });
}

// The writer never logs from its own thread; its failures are told here, on the main thread.
void FileDelegate::ReportFailedWrites() {
    RecordWriter::shared().TakeOutcomes(outcomes_);
    if (outcomes_.empty()) return;
    for (const RecordWriter::Outcome& outcome : outcomes_)
        if (outcome.error) {
            Engine::Debug::LogError(*outcome.error);
            rewriteAll_ = true;
        }
    outcomes_.clear();
}

} // namespace Wenlo
