#include "foundation/FileDelegate.h"

#include "foundation/Device.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Wenlo {

void FileDelegate::Update() {
    ReportWrites();
    const float every = Device::settings().autosaveSeconds;
    if (every <= 0) return;
    sinceAutosave_ += Engine::Time::deltaTime();
    if (sinceAutosave_ < every) return;
    sinceAutosave_ = 0;
    for (const auto& autosave : autosaves)
        autosave();
}

// The writer never logs from its own thread; what it did is told here, on the main thread.
void FileDelegate::ReportWrites() {
    RecordWriter::shared().TakeOutcomes(outcomes_);
    if (outcomes_.empty()) return;
    const Device& device = Device::settings();
    for (const RecordWriter::Outcome& outcome : outcomes_)
        if (outcome.error)
            Engine::Debug::LogError(*outcome.error);
        else if (device.logs(LogType::Info))
            Engine::Debug::Log("File saved, event Autosave\n" + outcome.path.string());
    outcomes_.clear();
}

} // namespace Wenlo
