/*
 * Runs the records commands: show and export decipher saved records into JSON, and import turns a
 * JSON file back into a saved record. RunRecordsCommand parses the arguments, sets the asset root
 * and the data folder, and then hands over to one verb. Those settings must come first, as
 * RecordPath is given no folder of its own. A failure at any depth is thrown as a Refusal, which
 * becomes one line on the error stream and an exit status in a single place.
 */
#include "tools/RecordsCommand.h"

#include <fstream>
#include <optional>
#include <ostream>

#include "foundation/DataFolderLock.h"
#include "foundation/Device.h"
#include "foundation/File.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "foundation/SavedSet.h"
#include "platform/Application.h"
#include "platform/BoundedJson.h"
#include "platform/Resources.h"
#include "tools/RecordKinds.h"
#include "tools/RecordShapeCheck.h"

namespace {

using Json = nlohmann::ordered_json;

// The command line after parsing. An empty dataDir or assets means the flag was not given, and
// RunRecordsCommand then uses its fallback.
struct Options {
    std::string verb;
    std::vector<std::string> operands;
    std::optional<std::string> record;
    bool json = false;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
};

// Thrown with the one line to print.
struct Refusal {
    std::string line;
    // 2 is the usual status of a refusal; import uses 1 when it cannot take the data folder's
    // lock.
    int status = 2;
};

// The parentheses belong to the file name: GameData with the file type .ea is stored as
// (GameData).ea.
std::filesystem::path RecordPath(const RecordKind& kind) {
    return Wenlo::Device::filePath("(" + std::string(kind.name) + ")" +
                                   Wenlo::Device::settings().fileType);
}

// The reference points into the table of RecordKinds, which lasts as long as the process, so
// callers may keep its address.
const RecordKind& KindNamed(const std::string& name) {
    if (const RecordKind* kind = FindRecordKind(name)) return *kind;
    std::string known;
    for (const RecordKind& kind : RecordKinds())
        known += (known.empty() ? "" : ", ") + std::string(kind.name);
    throw Refusal{"unknown record '" + name + "' (the records are " + known + ")"};
}

// The record's JSON, or nullopt when its file is not there.
std::optional<Json> ReadRecord(const RecordKind& kind) {
    const std::filesystem::path path = RecordPath(kind);
    Wenlo::SavedFileRead file = Wenlo::ReadSavedFile(path, Wenlo::File::kMaxRecordBytes);
    using Result = Wenlo::SavedFileRead::Result;
    // Only a missing file gives nullopt. Every other failure throws, so callers cannot mistake a
    // damaged record for an absent one.
    if (file.result == Result::Missing) return std::nullopt;
    if (file.result == Result::Unreadable)
        throw Refusal{"cannot read " + path.string() + ": " + file.reason};
    if (file.result == Result::TooLarge)
        throw Refusal{path.string() + " is damaged: " + file.reason};
    Wenlo::RecordFileText text = Wenlo::DecodeRecordFile(file.bytes);
    // Tested before the missing text below, because without the cipher settings a sound file
    // cannot be deciphered either and would be reported as damaged.
    if (text.cipherUnavailable)
        throw Refusal{"cannot decipher records: the cipher settings asset is unusable (" +
                      text.reason + ")"};
    if (!text.json) throw Refusal{path.string() + " is damaged: " + text.reason};
    std::string reason;
    Json json = Engine::ParseBoundedJson(*text.json, reason);
    // Valid JSON is not enough: a list or a bare number is refused too, since a record is an
    // object.
    if (json.is_discarded() || !json.is_object())
        throw Refusal{path.string() + " is damaged: its deciphered text is not a JSON object"};
    return json;
}

// One named record, or every record the folder holds.
std::vector<std::pair<const RecordKind*, Json>> ReadRecords(const std::string* name) {
    std::vector<std::pair<const RecordKind*, Json>> records;
    if (name) {
        const RecordKind& kind = KindNamed(*name);
        std::optional<Json> json = ReadRecord(kind);
        // A record asked for by name has to exist, while the loop below passes over kinds that
        // have no file.
        if (!json) throw Refusal{"no record " + RecordPath(kind).string()};
        records.emplace_back(&kind, std::move(*json));
        return records;
    }
    for (const RecordKind& kind : RecordKinds())
        if (std::optional<Json> json = ReadRecord(kind)) records.emplace_back(&kind, *json);
    return records;
}

// A folder that is not there holds no game: a mistyped --data-dir, most likely.
void RequireDataFolder(const Options& o) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined ends in
    // the same refusal as one that is absent.
    if (!std::filesystem::is_directory(o.dataDir, error))
        throw Refusal{"no data folder " + o.dataDir.string()};
}

int Show(const Options& o, std::ostream& out) {
    if (o.operands.size() > 1) throw Refusal{"records show takes at most one record name"};
    RequireDataFolder(o);
    auto records = ReadRecords(o.operands.empty() ? nullptr : &o.operands[0]);
    if (o.json) {
        // With --json the output is a single line holding one object keyed by record name, even
        // when one record was asked for. A folder without records gives {}.
        Json all = Json::object();
        for (const auto& [kind, json] : records)
            all[std::string(kind->name)] = json;
        out << all.dump() << "\n";
        return 0;
    }
    bool first = true;
    for (const auto& [kind, json] : records) {
        out << (first ? "" : "\n") << RecordPath(*kind).filename().string() << "\n"
            << json.dump(2) << "\n";
        first = false;
    }
    return 0;
}

// Turns the failure text of the atomic write into a Refusal, so callers can treat a return as
// success.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (auto failure = Wenlo::WriteFileAtomically(path, text)) throw Refusal{*failure};
}

int Export(const Options& o, std::ostream& out) {
    if (o.operands.size() != 1) throw Refusal{"records export needs one folder: export DIR"};
    RequireDataFolder(o);
    // Everything is read before the target folder is made, so a damaged record stops the export
    // before it has written a file.
    auto records = ReadRecords(nullptr);
    const std::filesystem::path folder = o.operands[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Refusal{"cannot make the folder " + folder.string() + ": " + error.message()};
    for (const auto& [kind, json] : records) {
        // The name has no parentheses here, so that import can tell the record from the file name:
        // GameData.json leads back to GameData.
        const std::filesystem::path path = folder / (std::string(kind->name) + ".json");
        WriteText(path, json.dump(2) + "\n");
        out << "Wrote " << path.string() << "\n";
    }
    return 0;
}

// Far above any record the game writes, and small enough that its enciphered file stays
// within what a start reads.
constexpr size_t kMaxImportBytes = 8u << 20;

// The file is checked, read as a record, enciphered and measured before any record in the data
// folder is touched. Only then come the lock, the roll forward, the copy of the old record and the
// write of the new one, in that order.
int Import(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.operands.size() != 1) throw Refusal{"records import needs one file: import FILE"};
    const std::filesystem::path file = o.operands[0];
    // --record wins. Without it the file name minus its extension must be a record name, so a file
    // called backup.json needs the flag.
    const RecordKind& kind = KindNamed(o.record.value_or(file.stem().string()));
    Wenlo::SavedFileRead read = Wenlo::ReadSavedFile(file, kMaxImportBytes);
    // A result without a reason is reported as a file that does not exist.
    if (read.result != Wenlo::SavedFileRead::Result::Read)
        throw Refusal{"cannot read " + file.string() + ": " +
                      (read.reason.empty() ? std::string("no such file") : read.reason)};
    std::string reason;
    Json json = Engine::ParseBoundedJson(read.bytes, reason);
    if (json.is_discarded()) throw Refusal{file.string() + " is not JSON: " + reason};
    // Comes before the record's own reader so that the user gets the problems together, each with
    // its path, instead of the first exception.
    std::vector<std::string> problems = CheckRecordShape(json, kind.shape);
    if (!problems.empty()) {
        constexpr size_t kMaxLines = 20;
        // Prints at most 20 problems and then counts the rest: 25 problems give 20 lines and "and
        // 5 more".
        for (size_t i = 0; i < problems.size() && i < kMaxLines; ++i)
            err << "purrmerge: " << file.string() << ": " << problems[i] << "\n";
        if (problems.size() > kMaxLines)
            err << "purrmerge: " << file.string() << ": and " << problems.size() - kMaxLines
                << " more\n";
        return 2;
    }
    Json saved;
    std::vector<std::string> changes;
    try {
        // As a start reads it: a file of another record is refused here.
        changes = kind.loadChanges(json);
        // What gets saved is the record's own rewrite, not the text of the file, so it has the
        // form the game writes. The lines in changes are only printed as warnings further down.
        saved = kind.reread(json);
    } catch (const std::exception& e) {
        throw Refusal{file.string() + ": the record cannot take it: " + e.what()};
    }
    std::optional<std::string> bytes = Wenlo::EncodeRecordFile(RecordText(saved));
    if (!bytes) throw Refusal{"cannot encipher records: the cipher settings asset is unusable"};
    // Measured after enciphering, since that is the size a start has to read. The limit on the
    // imported text does not cover this, as the rewritten record can be longer than the file.
    if (bytes->size() > Wenlo::File::kMaxRecordBytes)
        throw Refusal{file.string() + ": the record would be larger than a start reads (" +
                      std::to_string(Wenlo::File::kMaxRecordBytes) + " bytes)"};
    const std::filesystem::path path = RecordPath(kind);
    std::error_code error;
    // Import may fill a data folder that does not exist yet, so it makes the folder where show and
    // export would refuse.
    std::filesystem::create_directories(path.parent_path(), error);
    // A game running on the folder would save its own record over the import.
    std::string locked;
    // The lock is held until Import returns, so it covers the roll forward, the copy and the
    // write.
    auto lock = Wenlo::DataFolderLock::Take(o.dataDir, locked);
    if (!lock) throw Refusal{locked, 1};
    for (const std::string& change : changes)
        err << "purrmerge: " << file.string() << ": warning: " << change
            << " when the game loads it\n";
    // Runs under the lock and before the old record is read, so the .bak copy and the import both
    // come after whatever it changes in the folder.
    for (const std::string& line : Wenlo::RollForwardSavedSet(o.dataDir))
        err << "purrmerge: " << line << "\n";
    Wenlo::SavedFileRead old = Wenlo::ReadSavedFile(path, Wenlo::File::kMaxRecordBytes);
    // Stops before anything is replaced, because no copy could be kept of a record that cannot be
    // read.
    if (old.result == Wenlo::SavedFileRead::Result::Unreadable)
        throw Refusal{"cannot read the record it would replace, " + path.string() + ": " +
                      old.reason};
    if (old.result == Wenlo::SavedFileRead::Result::Read) {
        // The old bytes are copied as they stand, still enciphered, and before the new record is
        // written. If that write fails, the copy is already there.
        WriteText(path.string() + ".bak", old.bytes);
        out << "Kept the old record as " << path.string() << ".bak\n";
    }
    WriteText(path, *bytes);
    out << "Imported " << file.string() << " into " << path.string() << "\n";
    return 0;
}

// Returns the problem to print, or nullopt when the arguments are good. Options may stand before
// or after the verb; the first plain word is the verb and later ones are its operands.
std::optional<std::string> Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            // Moving i on keeps the loop from reading the value as an argument of its own. The
            // value is taken whatever it looks like, even when it begins with two dashes.
            return args[++i];
        };
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--record" || arg == "--data-dir" || arg == "--assets") {
            std::optional<std::string> v = value();
            if (!v) return arg + " needs a value";
            // An option given twice keeps its last value.
            if (arg == "--record") o.record = *v;
            if (arg == "--data-dir") o.dataDir = *v;
            if (arg == "--assets") o.assets = *v;
        } else if (arg.starts_with("--")) {
            return "unknown option '" + arg + "'";
        } else if (o.verb.empty()) {
            o.verb = arg;
        } else {
            o.operands.push_back(arg);
        }
    }
    if (o.verb != "show" && o.verb != "export" && o.verb != "import")
        return o.verb.empty() ? "records needs show, export or import"
                              : "unknown records command '" + o.verb + "'";
    // These pairings are checked after the loop because the verb may come later than the option:
    // "--json show" is good.
    if (o.json && o.verb != "show") return "--json goes with records show";
    if (o.record && o.verb != "import") return "--record goes with records import";
    return std::nullopt;
}

} // namespace

std::string RecordsUsage() {
    return "  purrmerge records show [NAME] [--json]   print the saved records, deciphered\n"
           "  purrmerge records export DIR             write each record as DIR/NAME.json\n"
           "  purrmerge records import FILE [--record NAME]\n"
           "                                           check FILE and save it as the record\n"
           "                                           (the old file kept as NAME.ea.bak)\n"
           "  (records take --data-dir DIR and --assets DIR as the game does)\n";
}

int RunRecordsCommand(const std::vector<std::string>& args, const char* dataDirFromEnvironment,
                      const std::filesystem::path& defaultAssets, std::ostream& out,
                      std::ostream& err) {
    Options o;
    if (std::optional<std::string> problem = Parse(args, o)) {
        err << "purrmerge: " << *problem << " (see --help)\n";
        return 2;
    }
    // The flag comes first, then the environment's folder, then the default. An environment value
    // that is set but empty counts as not set.
    if (o.dataDir.empty())
        o.dataDir = dataDirFromEnvironment && *dataDirFromEnvironment
                        ? std::filesystem::path(dataDirFromEnvironment)
                        : Engine::Application::DefaultDataPath();
    Engine::Resources::SetRoot(o.assets.empty() ? defaultAssets : o.assets);
    Engine::Application::SetPersistentDataPath(o.dataDir);
    int status = 0;
    try {
        // The last branch can only be import, as Parse lets no other verb through.
        status = o.verb == "show"     ? Show(o, out)
                 : o.verb == "export" ? Export(o, out)
                                      : Import(o, out, err);
    } catch (const Refusal& refusal) {
        err << "purrmerge: " << refusal.line << "\n";
        return refusal.status;
    }
    // Output that did not get where it was sent (a full disk, a closed pipe) is a failure.
    if (!out.flush()) {
        err << "purrmerge: cannot write the output\n";
        return 1;
    }
    return status;
}
