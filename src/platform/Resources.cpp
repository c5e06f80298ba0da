#include "platform/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include <dirent.h>

#include "platform/BoundedJson.h"
#include "platform/Log.h"

namespace Engine {
namespace {

// A settings asset is a few kilobytes; a file far larger is not one.
constexpr size_t kMaxAssetBytes = 4u << 20;

std::filesystem::path& RootPath() {
    static std::filesystem::path root = PURRMERGE_SOURCE_ASSETS;
    return root;
}

std::filesystem::path FirstExisting(const std::string& base,
                                    std::initializer_list<const char*> endings) {
    std::error_code error;
    for (const char* ending : endings) {
        std::filesystem::path candidate(base + ending);
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

// The root's folder, as the start of a name's candidates.
std::string FolderText(std::string_view folder) {
    std::string base = RootPath().native();
    if (!base.empty() && base.back() != '/') base += '/';
    base += folder;
    base += '/';
    return base;
}

// The candidates are made as texts and become paths once each: composing paths part by part
// split them into their parts again at every step (95 pictures are looked for at a start).
std::filesystem::path FirstExisting(std::string_view folder, std::string_view name,
                                    std::initializer_list<const char*> endings) {
    // An absolute name stands for itself, as a path appended to the folder would.
    if (name.starts_with('/')) return FirstExisting(std::string(name), endings);
    return FirstExisting(FolderText(folder) + std::string(name), endings);
}

// The names of a folder's plain files, as far as it can be listed; each entry tells its type
// (a link, or a type not told, is left to a look of its own). std::filesystem's listing made
// each entry's path anew, 4,000 instructions apiece.
std::set<std::string, std::less<>> RegularFiles(const std::string& folder) {
    std::set<std::string, std::less<>> files;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return files;
    while (const dirent* entry = readdir(listing))
        if (entry->d_type == DT_REG) files.emplace(entry->d_name);
    closedir(listing);
    return files;
}

// Whether each name has a file in folder, as FirstExisting tells. Each folder is listed once;
// a name its listing does not show as a plain file is looked for on its own (a link, a
// folder that cannot be listed, a name missing).
std::vector<bool> AllExisting(std::string_view folder, const std::vector<std::string_view>& names,
                              std::initializer_list<const char*> endings) {
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> listed;
    std::vector<bool> existing;
    existing.reserve(names.size());
    for (std::string_view name : names) {
        bool found = false;
        if (!name.starts_with('/')) {
            const size_t slash = name.rfind('/');
            const size_t fileAt = slash == std::string_view::npos ? 0 : slash + 1;
            std::string inFolder = FolderText(folder) + std::string(name.substr(0, fileAt));
            auto files = listed.find(inFolder);
            if (files == listed.end())
                files = listed.emplace(inFolder, RegularFiles(inFolder)).first;
            for (const char* ending : endings)
                found = found || files->second.count(std::string(name.substr(fileAt)) + ending) > 0;
        }
        existing.push_back(found || !FirstExisting(folder, name, endings).empty());
    }
    return existing;
}

// The last text of each asset and what it parsed to: a start reads its settings assets for the
// checks and again for the game (a new game forgets the loaded assets), and parsing them took
// a tenth of a start. Only the same bytes give the kept result, so no reset needs to forget it.
class ParsedAssets {
  public:
    using Parse = std::shared_ptr<const nlohmann::ordered_json>;
    Parse Find(std::string_view name, const std::string& text) {
        std::lock_guard lock(mutex_);
        auto kept = parsed_.find(name);
        if (kept == parsed_.end() || kept->second.text != text) return nullptr;
        return kept->second.json;
    }
    void Keep(std::string_view name, std::string text, Parse json) {
        std::lock_guard lock(mutex_);
        auto kept = parsed_.find(name);
        if (kept == parsed_.end()) kept = parsed_.emplace(std::string(name), Entry{}).first;
        kept->second = {std::move(text), std::move(json)};
    }

  private:
    struct Entry {
        std::string text;
        Parse json;
    };
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> parsed_;
};

// Kept to the end of the process and left to the operating system with it: the destructors'
// walk of the trees was a tenth of the work at exit.
ParsedAssets& KeptParses() {
    static ParsedAssets& parsed = *new ParsedAssets;
    return parsed;
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    RootPath() = root;
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view name) {
    std::filesystem::path path = RootPath() / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Asset \"" + std::string(name) + "\" not found: " + path.string());
        return nullptr;
    }
    // Read in pieces up to the limit: a buffer of the limit's size, zeroed, cost more than the
    // rest of a start.
    std::string text;
    char piece[1 << 14];
    while (text.size() <= kMaxAssetBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxAssetBytes) {
        Debug::LogError("Asset \"" + std::string(name) + "\" is larger than " +
                        std::to_string(kMaxAssetBytes) + " bytes (" + path.string() + ")");
        return nullptr;
    }
    if (auto kept = KeptParses().Find(name, text)) return kept;
    std::string reason;
    auto json = std::make_shared<const nlohmann::ordered_json>(ParseBoundedJson(text, reason));
    if (json->is_discarded()) {
        Debug::LogError("Asset \"" + std::string(name) + "\" is not valid JSON (" + path.string() +
                        "): " + reason);
        return nullptr;
    }
    KeptParses().Keep(name, std::move(text), json);
    return json;
}

std::filesystem::path Resources::PicturePath(std::string_view name) {
    return FirstExisting("art", name, {".svg", ".png"});
}

std::filesystem::path Resources::ClipPath(std::string_view name) {
    return FirstExisting("audio", name, {".ogg", ".wav"});
}

std::vector<bool> Resources::PicturesExist(const std::vector<std::string_view>& names) {
    return AllExisting("art", names, {".svg", ".png"});
}

std::vector<bool> Resources::ClipsExist(const std::vector<std::string_view>& names) {
    return AllExisting("audio", names, {".ogg", ".wav"});
}

} // namespace Engine
