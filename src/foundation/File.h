#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/Device.h"
#include "foundation/FileDelegate.h"
#include "platform/Log.h"

namespace Wenlo {

// Base of the saved records: path is where the record was read from (not saved).
class SerializableBase {
  public:
    virtual ~SerializableBase() = default;
    std::string path;
};

// Reads and writes saved record files. Every read and write runs on a fresh worker thread
// that the caller joins at once, so file operations never overlap.
//
// Unlike a plain delete-then-write, a save writes a temporary file beside the old one and
// renames it over, so either the old or the new record is on disk at every moment; a
// damaged file is kept beside the new one as NAME.damaged.
class File {
  public:
    // The record of type T (file "(T)NAME.ea" in the data folder), read, or created with
    // new-game values when the file is missing or damaged; its save listeners registered.
    template <class T> static std::shared_ptr<T> Open(std::string_view fileName);
    // Writes the record to its path. A failure is logged; the old file stays untouched.
    template <class T> static void Save(const T& file);

    static void OnWorker(const std::function<void()>& work);

  private:
    enum class Read { Missing, Read, Damaged, CipherUnavailable };

    template <class T> static std::string Text(const T& record) {
        nlohmann::ordered_json json;
        to_json(json, record);
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    static Read ReadJson(const std::filesystem::path& path, nlohmann::ordered_json& json);
    static void Write(const std::filesystem::path& path, const std::string& text);
    static bool SetAsideDamaged(const std::filesystem::path& path);
    static void Register(SerializableBase& record, const std::filesystem::path& path,
                         std::function<void()> save);
};

template <class T> std::shared_ptr<T> File::Open(std::string_view fileName) {
    const Device& device = Device::settings();
    std::filesystem::path path = Device::filePath("(" + std::string(T::typeName) + ")" +
                                                  std::string(fileName) + device.fileType);
    auto record = std::make_shared<T>();
    Scripton<FileDelegate>::Init();
    OnWorker([&] {
        // Two rounds at most: a damaged file is set aside and the next round writes anew.
        for (int round = 0; round < 2; ++round) {
            nlohmann::ordered_json json;
            Read read = ReadJson(path, json);
            if (read == Read::Missing) {
                Write(path, Text(*record));
                break;
            }
            if (read == Read::CipherUnavailable) break;
            if (read == Read::Read) {
                try {
                    T fresh;
                    from_json(json, fresh);
                    *record = std::move(fresh);
                    break;
                } catch (const std::exception&) {
                }
            }
            if (device.logs(LogType::Error))
                Engine::Debug::LogError(
                    "Can't deserialize, file format not found.\nAttemping create another file... ");
            if (!SetAsideDamaged(path)) break;
        }
        std::weak_ptr<T> weak = record;
        Register(*record, path, [weak] {
            if (auto live = weak.lock()) Save<T>(*live);
        });
    });
    if (device.logs(LogType::Info)) Engine::Debug::Log("File Openned.\n" + path.string());
    return record;
}

template <class T> void File::Save(const T& file) {
    OnWorker([&] { Write(file.path, Text(file)); });
}

// A saved record: one object per type, read from its file on first access.
template <class T> class Serializable : public SerializableBase {
  public:
    static T& instance() {
        if (!_instance) {
            RegisterReset();
            _instance = File::Open<T>("");
        }
        return *_instance;
    }
    static bool isOpened() { return _instance != nullptr; }
    static void Save() { File::Save<T>(instance()); }

  private:
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        Engine::Statics::OnReset([] { _instance.reset(); });
    }

    static inline std::shared_ptr<T> _instance;
};

} // namespace Wenlo
