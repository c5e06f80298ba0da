/*
 * Moves a whole SaveSet between the data folder and memory, one file per entry of RecordKinds.
 * Reading takes each file through its bytes, the decoded text, the JSON and the kind's own reread;
 * writing encodes each record and replaces its file. Both stop at the first failure: a read then
 * returns no set, while a write has already replaced the files of the kinds before it.
 */
#include "state/SaveFolder.h"

#include <cstdio>

#include "foundation/Device.h"
#include "foundation/File.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "platform/Clock.h"

namespace {

using Json = nlohmann::ordered_json;

} // namespace

// Reading and writing both get their path here, so they can't disagree on the name.
std::filesystem::path RecordFilePath(const RecordKind& kind) {
    return Wenlo::Device::filePath("(" + std::string(kind.name) + ")" +
                                   Wenlo::Device::settings().fileType);
}

RecordFileRead ReadRecordFile(const RecordKind& kind) {
    const std::filesystem::path path = RecordFilePath(kind);
    Wenlo::SavedFileRead file = Wenlo::ReadSavedFile(path, Wenlo::File::kMaxRecordBytes);
    // Only Read goes on below. Missing carries no error text, which lets ReadFolderSet tell it
    // from a failure.
    switch (file.result) {
    case Wenlo::SavedFileRead::Result::Missing:
        return {std::nullopt, "", true};
    case Wenlo::SavedFileRead::Result::Unreadable:
        return {std::nullopt, "cannot read " + path.string() + ": " + file.reason};
    case Wenlo::SavedFileRead::Result::TooLarge:
        return {std::nullopt, path.string() + " is damaged: " + file.reason};
    case Wenlo::SavedFileRead::Result::Read:
        break;
    }
    Wenlo::RecordFileText text = Wenlo::DecodeRecordFile(file.bytes);
    // Tested before the JSON, so unusable cipher settings aren't reported as a damaged file.
    if (text.cipherUnavailable)
        return {std::nullopt, "cannot decipher records: the cipher settings asset is unusable (" +
                                  text.reason + ")"};
    if (!text.json) return {std::nullopt, path.string() + " is damaged: " + text.reason};
    Json json = Json::parse(*text.json, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return {std::nullopt,
                path.string() + " is damaged: its deciphered text is not a JSON object"};
    return {std::move(json), ""};
}

SaveSetRead ReadFolderSet() {
    bool anyFile = false;
    SaveSet set;
    set.savedAt = NowText();
    for (const RecordKind& kind : RecordKinds()) {
        RecordFileRead file = ReadRecordFile(kind);
        // The true is anyFile: a file that can't be used still shows that a game is there.
        if (!file.json && !file.missing) return {std::nullopt, file.error, true};
        anyFile = anyFile || !file.missing;
        try {
            // A missing file is read as an empty object, from which reread makes the new-game
            // record.
            set.records[std::string(kind.name)] = kind.reread(file.json.value_or(Json::object()));
        } catch (const std::exception& e) {
            return {std::nullopt, RecordFilePath(kind).string() + " is damaged: " + e.what(), true};
        }
    }
    return {std::move(set), "", anyFile};
}

std::optional<std::string> WriteFolderSet(const SaveSet& set) {
    for (const RecordKind& kind : RecordKinds()) {
        // at() throws when a kind is absent, so set must hold every kind, as the sets from
        // ReadFolderSet and ReadSaveCode do.
        std::optional<std::string> bytes =
            Wenlo::EncodeRecordFile(RecordText(set.records.at(std::string(kind.name))));
        if (!bytes) return "cannot encipher records: the cipher settings asset is unusable";
        if (auto failure = Wenlo::WriteFileAtomically(RecordFilePath(kind), *bytes)) return failure;
    }
    return std::nullopt;
}

std::string NowText() {
    const Engine::LocalDateTime now = Engine::Clock::Now();
    // The usual text takes 19 characters and the closing zero; snprintf cuts anything longer to
    // the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}
