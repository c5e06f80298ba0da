#include "foundation/SaveRound.h"

#include "foundation/File.h"
#include "foundation/RecordWriter.h"
#include "platform/Log.h"

namespace Wenlo {
namespace {

// Set and read on the main thread, and read by the file worker that it joins at once.
SaveRound* gathering = nullptr;

} // namespace

SaveRound::SaveRound(Writes writes) : writes_(writes), previous_(gathering) {
    gathering = this;
}

SaveRound* SaveRound::current() {
    return gathering;
}

void SaveRound::Add(SerializableBase& record, const std::filesystem::path& path,
                    std::string bytes) {
    files_.push_back({path, std::move(bytes)});
    records_.push_back(&record);
}

SaveRound::~SaveRound() {
    gathering = previous_;
    if (files_.empty()) return;
    if (writes_ == Writes::InBackground) {
        RecordWriter::shared().QueueSet(std::move(files_));
        return;
    }
    // A background save of the same files must not land after this one.
    RecordWriter::shared().Wait();
    std::optional<std::string> failure;
    File::OnWorker([&] { failure = WriteAsOneSet(files_); });
    if (failure) {
        for (SerializableBase* record : records_)
            record->savedText.reset();
        Engine::Debug::LogError(*failure);
        return;
    }
    for (size_t i = 0; i < files_.size(); ++i)
        if (std::optional<FileStamp> stamp = StampOf(files_[i].path))
            records_[i]->onDisk = SerializableBase::OnDisk{std::move(files_[i].bytes), *stamp};
}

} // namespace Wenlo
