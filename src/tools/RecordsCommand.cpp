#include "tools/RecordsCommand.h"

#include <fstream>
#include <optional>
#include <ostream>

#include "foundation/DataFolderLock.h"
#include "foundation/Device.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "tools/RecordKinds.h"
#include "tools/RecordShapeCheck.h"

namespace {

using Json = nlohmann::ordered_json;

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
};

std::filesystem::path RecordPath(const RecordKind& kind) {
    return Wenlo::Device::filePath("(" + std::string(kind.name) + ")" +
                                   Wenlo::Device::settings().fileType);
}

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
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    if (!std::filesystem::is_regular_file(path, error))
        throw Refusal{path.string() + " is not a regular file"};
    std::optional<std::string> bytes = Wenlo::ReadWholeFile(path);
    if (!bytes) throw Refusal{"cannot read " + path.string()};
    Wenlo::RecordFileText text = Wenlo::DecodeRecordFile(*bytes);
    if (text.cipherUnavailable)
        throw Refusal{"cannot decipher records: the cipher settings asset is unusable (" +
                      text.reason + ")"};
    if (!text.json) throw Refusal{path.string() + " is damaged: " + text.reason};
    Json json = Json::parse(*text.json, nullptr, false);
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
        if (!json) throw Refusal{"no record " + RecordPath(kind).string()};
        records.emplace_back(&kind, std::move(*json));
        return records;
    }
    for (const RecordKind& kind : RecordKinds())
        if (std::optional<Json> json = ReadRecord(kind)) records.emplace_back(&kind, *json);
    return records;
}

int Show(const Options& o, std::ostream& out) {
    if (o.operands.size() > 1) throw Refusal{"records show takes at most one record name"};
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
        out << (first ? "" : "\n") << RecordPath(*kind).filename().string() << "\n"
            << json.dump(2) << "\n";
        first = false;
    }
    return 0;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (auto failure = Wenlo::WriteFileAtomically(path, text)) throw Refusal{*failure};
}

int Export(const Options& o, std::ostream& out) {
    if (o.operands.size() != 1) throw Refusal{"records export needs one folder: export DIR"};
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

int Import(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.operands.size() != 1) throw Refusal{"records import needs one file: import FILE"};
    const std::filesystem::path file = o.operands[0];
    const RecordKind& kind = KindNamed(o.record.value_or(file.stem().string()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw Refusal{"cannot read " + file.string() + ": not a regular file"};
    std::optional<std::string> text = Wenlo::ReadWholeFile(file);
    if (!text) throw Refusal{"cannot read " + file.string()};
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) throw Refusal{file.string() + " is not JSON"};
    std::vector<std::string> problems = CheckRecordShape(json, kind.shape);
    if (!problems.empty()) {
        for (const std::string& problem : problems)
            err << "purrmerge: " << file.string() << ": " << problem << "\n";
        return 2;
    }
    Json saved;
    try {
        for (const std::string& change : kind.loadChanges(json))
            err << "purrmerge: " << file.string() << ": warning: " << change
                << " when the game loads it\n";
        saved = kind.reread(json);
    } catch (const std::exception& e) {
        throw Refusal{file.string() + ": the record cannot take it: " + e.what()};
    }
    std::optional<std::string> bytes = Wenlo::EncodeRecordFile(RecordText(saved));
    if (!bytes) throw Refusal{"cannot encipher records: the cipher settings asset is unusable"};
    const std::filesystem::path path = RecordPath(kind);
    std::filesystem::create_directories(path.parent_path(), error);
    // A game running on the folder would save its own record over the import.
    std::string locked;
    auto lock = Wenlo::DataFolderLock::Take(o.dataDir, locked);
    if (!lock) throw Refusal{locked};
    if (std::optional<std::string> old = Wenlo::ReadWholeFile(path)) {
        WriteText(path.string() + ".bak", *old);
        out << "Kept the old record as " << path.string() << ".bak\n";
    }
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
    if (o.verb != "show" && o.verb != "export" && o.verb != "import")
        return o.verb.empty() ? "records needs show, export or import"
                              : "unknown records command '" + o.verb + "'";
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
    if (o.dataDir.empty())
        o.dataDir = dataDirFromEnvironment && *dataDirFromEnvironment
                        ? std::filesystem::path(dataDirFromEnvironment)
                        : Engine::Application::DefaultDataPath();
    Engine::Resources::SetRoot(o.assets.empty() ? defaultAssets : o.assets);
    Engine::Application::SetPersistentDataPath(o.dataDir);
    try {
        if (o.verb == "show") return Show(o, out);
        if (o.verb == "export") return Export(o, out);
        return Import(o, out, err);
    } catch (const Refusal& refusal) {
        err << "purrmerge: " << refusal.line << "\n";
        return 2;
    }
}
