#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/Device.h"
#include "foundation/FileDelegate.h"
#include "foundation/JsonField.h"
#include "foundation/RecordFields.h"
#include "foundation/SafeFile.h"
#include "foundation/SerializableBase.h"
#include "platform/Log.h"
#include "platform/Worker.h"

namespace Wenlo {

// Reads and writes saved record files. Reads and the saves at quit and pause run on the file
// worker while the caller waits (platform/Worker.h), but for the records a start reads ahead
// on its own thread (ReadAhead); autosaves are written in the background
// (RecordWriter), and every other write waits for them first, so writes never overlap.
//
// Unlike a plain delete-then-write, a save writes a temporary file beside the old one and
// renames it over, so either the old or the new record is on disk at every moment. A file
// that does not decode is moved aside and a file whose fields had to be changed is copied
// aside first (KeptCopies.h); a file that can't be read at all is never touched.
class File {
  public:
    // A record file larger than this is damaged; it is not read into memory.
    static constexpr size_t kMaxRecordBytes = 16u << 20;

    // The record of type T (file "(T)NAME.ea" in the data folder), read, or created with
    // new-game values when the file is missing or damaged; its save listeners registered.
    template <class T> static std::shared_ptr<T> Open(std::string_view fileName);
    // Writes the record to its path, unless the file holds these bytes already. A failure is
    // logged; the old file stays untouched.
    template <class T> static void Save(T& file);

    // Reads the files of the records of types T not opened yet, all at once on the caller's
    // thread, before anything else uses the data folder (a start, before its scene is built):
    // the first Open of each then takes what was read instead of handing a read of its own to
    // the file worker, as long as the file is still the one read. A file missing, damaged or
    // with anything to say, or a save cut short in the folder, is left to Open as ever.
    template <class... T> static void ReadAhead() {
        std::vector<std::filesystem::path> paths;
        ((T::isOpened() ? void() : paths.push_back(PathOf<T>(""))), ...);
        ReadAhead(paths);
    }

    // The records read ahead (File.cpp).
    struct ReadAheadFiles;

    // Tells the readers of the other records the fields T saves (RecordFields.h). Once per
    // type, at load, from its own source file: `static const bool known = KnowsRecord<T>();`.
    template <class T> static bool KnowsRecord() {
        return KnowRecordFields(T::typeName, Fields(T{}));
    }

    // Fills a new record from the JSON object of its file, one field at a time, and fits it to
    // the configuration; the lines say what had to change (empty when nothing did).
    // Throws when the object is not a record of type T at all (RecordFields.h).
    template <class T>
    static std::vector<std::string> Build(const nlohmann::ordered_json& json, T& record) {
        std::vector<std::string> changes;
        std::string notOwn;
        if (!HasOwnFields(json, Fields(T{}), T::typeName, changes, notOwn))
            throw std::runtime_error(notOwn);
        {
            FieldProblems problems;
            from_json(json, record);
            changes.insert(changes.end(), problems.lines().begin(), problems.lines().end());
        }
        if constexpr (requires { record.FitToConfiguration(changes); })
            record.FitToConfiguration(changes);
        return changes;
    }

  private:
    enum class Read { Missing, Read, Damaged, Unreadable, CipherUnavailable };
    struct Loaded {
        Read read = Read::Missing;
        nlohmann::ordered_json json;
        std::string bytes;  // the file as it was read
        std::string reason; // why it is damaged or unreadable
        FileStamp stamp;
    };

    template <class T> static std::filesystem::path PathOf(std::string_view fileName) {
        return Device::filePath("(" + std::string(T::typeName) + ")" + std::string(fileName) +
                                Device::settings().fileType);
    }

    static void ReadAhead(const std::vector<std::filesystem::path>& paths);
    // What was read ahead of path, taken once, while the file is still the one read.
    static std::optional<Loaded> TakeReadAhead(const std::filesystem::path& path);
    // Fills the record from its file read ahead and registers it, on the caller's thread;
    // false when there is none, or when it would not be taken as it is.
    template <class T>
    static bool OpenReadAhead(const std::shared_ptr<T>& record, const std::filesystem::path& path);
    template <class T>
    static void RegisterOpened(const std::shared_ptr<T>& record, const std::filesystem::path& path);

    template <class T> static nlohmann::ordered_json Fields(const T& record) {
        nlohmann::ordered_json json;
        to_json(json, record);
        return json;
    }
    template <class T> static std::string Text(const T& record) {
        return Fields(record).dump(-1, ' ', false,
                                   nlohmann::ordered_json::error_handler_t::replace);
    }

    static Loaded Load(const std::filesystem::path& path);
    // Once per folder and run, before its first record is read (SavedSet.h).
    static void FinishInterruptedSave(const std::filesystem::path& folder);
    static void Write(SerializableBase& record, const std::filesystem::path& path,
                      const std::string& text);
    static bool SetAsideDamaged(const std::filesystem::path& path, const std::string& reason);
    static void KeepAsItWas(std::string_view record, const std::filesystem::path& path,
                            const std::string& bytes, const std::vector<std::string>& changes);
    static void TellUnreadable(const std::filesystem::path& path, const std::string& reason);
    static void Register(SerializableBase& record, const std::filesystem::path& path,
                         std::function<void()> save, std::function<bool(bool)> autosave);
    // Hands the record to the background writer unless its text is the one saved last (or
    // rewrite is set); returns whether it did.
    static bool QueueAutosave(SerializableBase& record, std::string text, bool rewrite);
};

template <class T> std::shared_ptr<T> File::Open(std::string_view fileName) {
    const Device& device = Device::settings();
    std::filesystem::path path = PathOf<T>(fileName);
    auto record = std::make_shared<T>();
    Scripton<FileDelegate>::Init();
    std::string unreadable;
    if (!OpenReadAhead(record, path)) {
        Engine::RunOnWorker([&] {
            FinishInterruptedSave(path.parent_path());
            // Two rounds at most: a damaged file is set aside and the next round writes anew.
            for (int round = 0; round < 2; ++round) {
                Loaded loaded = Load(path);
                if (loaded.read == Read::Missing) {
                    Write(*record, path, Text(*record));
                    break;
                }
                if (loaded.read == Read::CipherUnavailable) break;
                if (loaded.read == Read::Unreadable) {
                    record->keepsFileAsIs = true;
                    unreadable = loaded.reason;
                    break;
                }
                if (loaded.read == Read::Read) {
                    T fresh;
                    std::vector<std::string> changes;
                    try {
                        changes = Build(loaded.json, fresh);
                    } catch (const std::exception& e) {
                        loaded.reason = e.what();
                        loaded.read = Read::Damaged;
                    }
                    if (loaded.read == Read::Read) {
                        *record = std::move(fresh);
                        record->onDisk =
                            SerializableBase::OnDisk{std::move(loaded.bytes), loaded.stamp};
                        if (!changes.empty())
                            KeepAsItWas(T::typeName, path, record->onDisk->bytes, changes);
                        break;
                    }
                }
                if (device.logs(LogType::Error))
                    Engine::Debug::LogError("Can't deserialize, file format not found.\nAttemping "
                                            "create another file... ");
                if (!SetAsideDamaged(path, loaded.reason)) {
                    record->keepsFileAsIs = true;
                    break;
                }
            }
            RegisterOpened(record, path);
        });
    }
    if (!unreadable.empty()) TellUnreadable(path, unreadable);
    if (device.logs(LogType::Info)) Engine::Debug::Log("File Openned.\n" + path.string());
    return record;
}

template <class T>
bool File::OpenReadAhead(const std::shared_ptr<T>& record, const std::filesystem::path& path) {
    std::optional<Loaded> loaded = TakeReadAhead(path);
    if (!loaded) return false;
    T fresh;
    try {
        // Fields to change are kept aside as they were, on the worker.
        if (!Build(loaded->json, fresh).empty()) return false;
    } catch (const std::exception&) {
        return false;
    }
    *record = std::move(fresh);
    record->onDisk = SerializableBase::OnDisk{std::move(loaded->bytes), loaded->stamp};
    RegisterOpened(record, path);
    return true;
}

template <class T>
void File::RegisterOpened(const std::shared_ptr<T>& record, const std::filesystem::path& path) {
    std::weak_ptr<T> weak = record;
    Register(
        *record, path,
        [weak] {
            if (auto live = weak.lock()) Save<T>(*live);
        },
        [weak](bool rewrite) {
            auto live = weak.lock();
            return live && QueueAutosave(*live, Text(*live), rewrite);
        });
}

template <class T> void File::Save(T& file) {
    if (file.keepsFileAsIs) return;
    std::string text = Text(file);
    Engine::RunOnWorker([&] { Write(file, file.path, text); });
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
