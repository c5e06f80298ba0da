#include "foundation/File.h"

#include <algorithm>

#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "platform/Worker.h"

namespace Wenlo {

void File::OnWorker(const std::function<void()>& work) {
    Engine::RunOnWorker(work);
}

File::Read File::ReadJson(const std::filesystem::path& path, nlohmann::ordered_json& json) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Read::Missing;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return Read::Damaged;
    RecordFileText text = DecodeRecordFile(*bytes);
    if (text.cipherUnavailable) return Read::CipherUnavailable;
    if (!text.json) return Read::Damaged;
    json = nlohmann::ordered_json::parse(*text.json, nullptr, false);
    return json.is_object() ? Read::Read : Read::Damaged;
}

void File::Write(const std::filesystem::path& path, const std::string& text) {
    std::optional<std::string> bytes = EncodeRecordFile(text);
    if (!bytes) {
        Engine::Debug::LogError("Not saved (the cipher settings are unusable): " + path.string());
        return;
    }
    if (auto failure = WriteFileAtomically(path, *bytes)) Engine::Debug::LogError(*failure);
}

bool File::SetAsideDamaged(const std::filesystem::path& path) {
    std::optional<std::filesystem::path> kept = KeepDamagedCopy(path);
    if (!kept) return false;
    Engine::Debug::Log("The damaged file was kept as " + kept->string());
    return true;
}

void File::Register(SerializableBase& record, const std::filesystem::path& path,
                    std::function<void()> save) {
    record.path = path.string();
    FileDelegate& relay = FileDelegate::instance();
    if (std::find(relay.openedFiles.begin(), relay.openedFiles.end(), record.path) !=
        relay.openedFiles.end())
        return;
    relay.openedFiles.push_back(record.path);
    const Device& device = Device::settings();
    std::string shown = record.path;
    relay.onQuit.Add([save, shown, &device] {
        OnWorker([&] {
            if (device.logs(LogType::Info))
                Engine::Debug::Log("File saved, event OnApplicationQuit\n" + shown);
            save();
        });
    });
    if (device.savesOn(SaveEvent::OnPause))
        relay.onPause.Add([save, shown, &device](bool status) {
            OnWorker([&] {
                if (!status) return;
                if (device.logs(LogType::Info))
                    Engine::Debug::Log("File saved, event OnApplicationPause(True)\n" + shown);
                save();
            });
        });
}

} // namespace Wenlo
