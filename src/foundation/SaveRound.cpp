/*
 * Gathers saves in two lists that share an index and writes them from the destructor. Records are
 * held by pointer, so they must outlive a round that writes at once.
 */
#include "foundation/SaveRound.h"

#include "foundation/RecordWriter.h"
#include "foundation/SerializableBase.h"
#include "platform/Log.h"
#include "platform/Worker.h"

namespace Wenlo {

SaveRound::SaveRound(Writes writes) : writes_(writes) {
    Open();
}

void SaveRound::Add(SerializableBase& record, const std::filesystem::path& path,
                    std::string bytes) {
    files_.push_back({path, std::move(bytes)});
    records_.push_back(&record);
}

SaveRound::~SaveRound() {
    // Closed before the writing starts, so a later save no longer lands in this round.
    Close();
    if (files_.empty()) return;
    if (writes_ == Writes::InBackground) {
        RecordWriter::shared().QueueSet(std::move(files_));
        return;
    }
    // A background save of the same files must not land after this one.
    RecordWriter::shared().Wait();
    std::optional<std::string> failure;
    Engine::RunOnWorker([&] { failure = WriteAsOneSet(files_); });
    if (failure) {
        // With the text forgotten, the next autosave is not skipped as already saved.
        for (SerializableBase* record : records_)
            record->savedText.reset();
        Engine::Debug::LogError(*failure);
        return;
    }
    // Pairs the bytes with the new file's stamp; without a stamp, onDisk stays as it was.
    for (size_t i = 0; i < files_.size(); ++i)
        if (std::optional<FileStamp> stamp = StampOf(files_[i].path))
            records_[i]->onDisk = SerializableBase::OnDisk{std::move(files_[i].bytes), *stamp};
}

} // namespace Wenlo
