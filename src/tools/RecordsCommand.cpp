#include "tools/RecordsCommand.h"

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "foundation/DataFolderLock.h"
#include "foundation/Device.h"
#include "foundation/File.h"
#include "foundation/NumberText.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "foundation/SavedSet.h"
#include "platform/Application.h"
#include "platform/BoundedJson.h"
#include "platform/Resources.h"
#include "state/Backups.h"
#include "state/RecordKinds.h"
#include "state/RecordShapeCheck.h"
#include "state/SaveFolder.h"

namespace {

using Json = nlohmann::ordered_json;

struct Options {
    std::string verb;
    std::vector<std::string> operands;
    std::optional<std::string> record;
    bool json = false;
    bool code = false;                   // export --code
    std::optional<std::string> codeText; // import --code CODE|-
    std::filesystem::path dataDir;
    std::filesystem::path assets;
};

// Thrown with the one line to print.
struct Refusal {
    std::string line;
    int status = 2;
};

const RecordKind& KindNamed(const std::string& name) {
    if (const RecordKind* kind = FindRecordKind(name)) return *kind;
    std::string known;
    for (const RecordKind& kind : RecordKinds())
        known += (known.empty() ? "" : ", ") + std::string(kind.name);
    throw Refusal{"unknown record '" + name + "' (the records are " + known + ")"};
}

// The record's JSON, or nullopt when its file is not there.
std::optional<Json> ReadRecord(const RecordKind& kind) {
    const std::filesystem::path path = RecordFilePath(kind);
    Wenlo::SavedFileRead file = Wenlo::ReadSavedFile(path, Wenlo::File::kMaxRecordBytes);
    using Result = Wenlo::SavedFileRead::Result;
    if (file.result == Result::Missing) return std::nullopt;
    if (file.result == Result::Unreadable)
        throw Refusal{"cannot read " + path.string() + ": " + file.reason};
    if (file.result == Result::TooLarge)
        throw Refusal{path.string() + " is damaged: " + file.reason};
    Wenlo::RecordFileText text = Wenlo::DecodeRecordFile(file.bytes);
    if (text.cipherUnavailable)
        throw Refusal{"cannot decipher records: the cipher settings asset is unusable (" +
                      text.reason + ")"};
    if (!text.json) throw Refusal{path.string() + " is damaged: " + text.reason};
    std::string reason;
    Json json = Engine::ParseBoundedJson(*text.json, reason);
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
        if (!json) throw Refusal{"no record " + RecordFilePath(kind).string()};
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
    if (!std::filesystem::is_directory(o.dataDir, error))
        throw Refusal{"no data folder " + o.dataDir.string()};
}

int Show(const Options& o, std::ostream& out) {
    if (o.operands.size() > 1) throw Refusal{"records show takes at most one record name"};
    RequireDataFolder(o);
    auto records = ReadRecords(o.operands.empty() ? nullptr : &o.operands[0]);
    if (o.json) {
        Json all = Json::object();
        for (const auto& [kind, json] : records)
            all[std::string(kind->name)] = json;
        out << all.dump() << "\n";
        return 0;
    }
    bool first = true;
    for (const auto& [kind, json] : records) {
        out << (first ? "" : "\n") << RecordFilePath(*kind).filename().string() << "\n"
            << json.dump(2) << "\n";
        first = false;
    }
    return 0;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (auto failure = Wenlo::WriteFileAtomically(path, text)) throw Refusal{*failure};
}

SaveSet FolderSet() {
    SaveSetRead read = ReadFolderSet();
    if (!read.set) throw Refusal{read.error};
    return std::move(*read.set);
}

int ExportCode(const Options& o, std::ostream& out) {
    if (o.operands.size() > 1) throw Refusal{"records export --code takes at most one folder"};
    const SaveSet set = FolderSet();
    const std::string code = WriteSaveCode(set);
    if (o.operands.empty()) {
        out << code << "\n";
        return 0;
    }
    const std::filesystem::path folder = o.operands[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Refusal{"cannot make the folder " + folder.string() + ": " + error.message()};
    const std::filesystem::path path = folder / SaveCodeFileName(set);
    WriteText(path, code + "\n");
    out << "Wrote " << path.string() << " (" << DescribeSummary(Summarize(set)) << ")\n";
    return 0;
}

int Export(const Options& o, std::ostream& out) {
    if (o.code) return ExportCode(o, out);
    if (o.operands.size() != 1) throw Refusal{"records export needs one folder: export DIR"};
    RequireDataFolder(o);
    auto records = ReadRecords(nullptr);
    const std::filesystem::path folder = o.operands[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Refusal{"cannot make the folder " + folder.string() + ": " + error.message()};
    for (const auto& [kind, json] : records) {
        const std::filesystem::path path = folder / (std::string(kind->name) + ".json");
        WriteText(path, json.dump(2) + "\n");
        out << "Wrote " << path.string() << "\n";
    }
    return 0;
}

// Under the folder's lock: the game about to be replaced becomes the newest backup.
void KeepReplacedGame(std::ostream& out) {
    std::vector<std::string> told;
    std::optional<std::string> failure = KeepFolderGame(told);
    for (const std::string& line : told)
        out << line << "\n";
    if (failure) throw Refusal{*failure};
}

std::unique_ptr<Wenlo::DataFolderLock> LockFolder(const Options& o) {
    std::error_code error;
    std::filesystem::create_directories(o.dataDir, error);
    // A game running on the folder would save its own records over the new ones.
    std::string locked;
    auto lock = Wenlo::DataFolderLock::Take(o.dataDir, locked);
    if (!lock) throw Refusal{locked, 1};
    return lock;
}

// Puts set in place of the folder's game, which becomes a backup first.
void ReplaceGame(const Options& o, const SaveSet& set, const std::string& from, std::ostream& out,
                 std::ostream& err) {
    auto lock = LockFolder(o);
    for (const std::string& line : Wenlo::RollForwardSavedSet(o.dataDir))
        err << "purrmerge: " << line << "\n";
    KeepReplacedGame(out);
    if (auto failure = WriteFolderSet(set)) throw Refusal{*failure};
    out << "Imported " << from << " (" << DescribeSummary(Summarize(set)) << ")\n";
}

// At most limit + 1 bytes of in, so that a longer text is told apart without reading it all.
std::string ReadBounded(std::istream& in, size_t limit) {
    std::string text(limit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

SaveSet ReadCode(std::string_view text) {
    SaveCodeRead read = ReadSaveCode(text);
    if (!read.set) throw Refusal{read.error};
    return std::move(*read.set);
}

int ImportCode(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!o.operands.empty()) throw Refusal{"records import --code takes the code, not a file"};
    const bool fromInput = *o.codeText == "-";
    const SaveSet set = ReadCode(fromInput ? ReadBounded(in, kMaxSaveCodeChars) : *o.codeText);
    ReplaceGame(o, set, fromInput ? "the code from standard input" : "the code", out, err);
    return 0;
}

int ImportCodeFile(const Options& o, const std::filesystem::path& file, std::ostream& out,
                   std::ostream& err) {
    Wenlo::SavedFileRead read = Wenlo::ReadSavedFile(file, kMaxSaveCodeChars + 1);
    if (read.result != Wenlo::SavedFileRead::Result::Read)
        throw Refusal{"cannot read " + file.string() + ": " + read.reason};
    SaveCodeRead code = ReadSaveCode(read.bytes);
    if (!code.set) throw Refusal{file.string() + ": " + code.error};
    ReplaceGame(o, *code.set, file.string(), out, err);
    return 0;
}

int Backups(const Options& o, std::ostream& out) {
    if (!o.operands.empty()) throw Refusal{"records backups takes no operands"};
    const std::vector<BackupFile> backups = ListBackups();
    if (backups.empty()) out << "No backups in " << BackupFolder().string() << "\n";
    for (size_t i = 0; i < backups.size(); ++i) {
        SaveCodeRead read = ReadBackup(backups[i]);
        out << (i + 1) << "  "
            << (read.set ? DescribeSummary(Summarize(*read.set)) : "damaged: " + read.error) << "  "
            << backups[i].path.filename().string() << "\n";
    }
    return 0;
}

int Restore(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.operands.size() != 1)
        throw Refusal{"records restore needs the number of a backup: restore N"};
    const std::vector<BackupFile> backups = ListBackups();
    size_t n = 0;
    if (!Wenlo::NumberText::parse(o.operands[0], n) || n < 1 || n > backups.size())
        throw Refusal{"no backup number '" + o.operands[0] + "' (records backups lists " +
                      std::to_string(backups.size()) + ")"};
    SaveCodeRead read = ReadBackup(backups[n - 1]);
    if (!read.set) throw Refusal{read.error};
    ReplaceGame(o, *read.set, "backup " + std::to_string(n) + " " + backups[n - 1].path.string(),
                out, err);
    return 0;
}

// Far above any record the game writes, and small enough that its enciphered file stays
// within what a start reads.
constexpr size_t kMaxImportBytes = 8u << 20;

int Import(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    if (o.codeText) return ImportCode(o, in, out, err);
    if (o.operands.size() == 1 && !o.record &&
        std::filesystem::path(o.operands[0]).extension() == kSaveCodeFileType)
        return ImportCodeFile(o, o.operands[0], out, err);
    if (o.operands.size() != 1) throw Refusal{"records import needs one file: import FILE"};
    const std::filesystem::path file = o.operands[0];
    const RecordKind& kind = KindNamed(o.record.value_or(file.stem().string()));
    Wenlo::SavedFileRead read = Wenlo::ReadSavedFile(file, kMaxImportBytes);
    if (read.result != Wenlo::SavedFileRead::Result::Read)
        throw Refusal{"cannot read " + file.string() + ": " +
                      (read.reason.empty() ? std::string("no such file") : read.reason)};
    std::string reason;
    Json json = Engine::ParseBoundedJson(read.bytes, reason);
    if (json.is_discarded()) throw Refusal{file.string() + " is not JSON: " + reason};
    std::vector<std::string> problems = CheckRecordShape(json, kind.shape);
    if (!problems.empty()) {
        constexpr size_t kMaxLines = 20;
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
        saved = kind.reread(json);
    } catch (const std::exception& e) {
        throw Refusal{file.string() + ": the record cannot take it: " + e.what()};
    }
    std::optional<std::string> bytes = Wenlo::EncodeRecordFile(RecordText(saved));
    if (!bytes) throw Refusal{"cannot encipher records: the cipher settings asset is unusable"};
    if (bytes->size() > Wenlo::File::kMaxRecordBytes)
        throw Refusal{file.string() + ": the record would be larger than a start reads (" +
                      std::to_string(Wenlo::File::kMaxRecordBytes) + " bytes)"};
    const std::filesystem::path path = RecordFilePath(kind);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A game running on the folder would save its own record over the import.
    std::string locked;
    auto lock = Wenlo::DataFolderLock::Take(o.dataDir, locked);
    if (!lock) throw Refusal{locked, 1};
    for (const std::string& change : changes)
        err << "purrmerge: " << file.string() << ": warning: " << change
            << " when the game loads it\n";
    for (const std::string& line : Wenlo::RollForwardSavedSet(o.dataDir))
        err << "purrmerge: " << line << "\n";
    Wenlo::SavedFileRead old = Wenlo::ReadSavedFile(path, Wenlo::File::kMaxRecordBytes);
    if (old.result == Wenlo::SavedFileRead::Result::Unreadable)
        throw Refusal{"cannot read the record it would replace, " + path.string() + ": " +
                      old.reason};
    KeepReplacedGame(out);
    WriteText(path, *bytes);
    out << "Imported " << file.string() << " into " << path.string() << "\n";
    return 0;
}

std::optional<std::string> Parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--code" && o.verb == "import") {
            o.codeText = value();
            if (!o.codeText) return "--code needs the code, or - to read it from standard input";
        } else if (arg == "--code") {
            o.code = true;
        } else if (arg == "--record" || arg == "--data-dir" || arg == "--assets") {
            std::optional<std::string> v = value();
            if (!v) return arg + " needs a value";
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
    if (o.verb != "show" && o.verb != "export" && o.verb != "import" && o.verb != "backups" &&
        o.verb != "restore")
        return o.verb.empty() ? "records needs show, export, import, backups or restore"
                              : "unknown records command '" + o.verb + "'";
    if (o.code && o.verb != "export") return "--code goes with records export or import";
    if (o.codeText && o.record) return "--record goes with a record file, not a code";
    if (o.json && o.verb != "show") return "--json goes with records show";
    if (o.record && o.verb != "import") return "--record goes with records import";
    return std::nullopt;
}

} // namespace

std::string RecordsUsage() {
    return "  purrmerge records show [NAME] [--json]   print the saved records, deciphered\n"
           "  purrmerge records export DIR             write each record as DIR/NAME.json\n"
           "  purrmerge records export --code [DIR]    print the save code of the whole game\n"
           "                                           (with DIR: write it as DIR/purrmerge-\n"
           "                                           YYYYMMDD-HHMMSS.purrsave)\n"
           "  purrmerge records import FILE [--record NAME]\n"
           "                                           check FILE and save it as the record\n"
           "                                           (FILE.purrsave: a code of the whole game)\n"
           "  purrmerge records import --code CODE|-   check the save code (- reads it from\n"
           "                                           standard input) and put its game in place\n"
           "  purrmerge records backups                list the backups, newest first\n"
           "  purrmerge records restore N              put backup N in place of the game\n"
           "  (what an import or restore replaces is kept as a backup first)\n"
           "  (records take --data-dir DIR and --assets DIR as the game does)\n";
}

int RunRecordsCommand(const std::vector<std::string>& args, const char* dataDirFromEnvironment,
                      const std::filesystem::path& defaultAssets, std::istream& in,
                      std::ostream& out, std::ostream& err) {
    Options o;
    if (std::optional<std::string> problem = Parse(args, o)) {
        err << "purrmerge: " << *problem << " (see --help)\n";
        return 2;
    }
    if (o.dataDir.empty())
        o.dataDir = dataDirFromEnvironment && *dataDirFromEnvironment
                        ? std::filesystem::path(dataDirFromEnvironment)
                        : Engine::Application::DefaultDataPath();
    Engine::Resources::SetRoot(o.assets.empty() ? defaultAssets : o.assets);
    Engine::Application::SetPersistentDataPath(o.dataDir);
    int status = 0;
    try {
        status = o.verb == "show"      ? Show(o, out)
                 : o.verb == "export"  ? Export(o, out)
                 : o.verb == "backups" ? Backups(o, out)
                 : o.verb == "restore" ? Restore(o, out, err)
                                       : Import(o, in, out, err);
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
