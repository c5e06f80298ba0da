/*
 * Gives a test its own data folder and assets by pointing the resource root and the data path into
 * a temporary folder, and puts both back on destruction. The statics are reset after each switch,
 * so that state from the other folders isn't kept. The free functions read, write and list files
 * as raw bytes, without decoding records.
 */
#include "support/GameFolders.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/Statics.h"

namespace TestSupport {

// The previous paths are taken here, before the body replaces them, for the destructor to put
// back.
GameFolders::GameFolders()
    : data_(root_.path() / "data"), assets_(root_.path() / "assets"),
      previousAssets_(Engine::Resources::Root()),
      previousData_(Engine::Application::persistentDataPath()) {
    std::filesystem::create_directories(data_);
    std::filesystem::create_directories(assets_);
    for (const auto& entry : std::filesystem::directory_iterator(PURRMERGE_SOURCE_ASSETS))
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), assets_ / entry.path().filename());
    // Linked rather than copied: a test that wrote below these folders would reach the real files.
    for (const char* folder : {"art", "audio"})
        std::filesystem::create_directory_symlink(
            std::filesystem::path(PURRMERGE_SOURCE_ASSETS) / folder, assets_ / folder);
    Engine::Resources::SetRoot(assets_);
    Engine::Application::SetPersistentDataPath(data_);
    Engine::Statics::ResetAll();
}

GameFolders::~GameFolders() {
    Engine::Resources::SetRoot(previousAssets_);
    Engine::Application::SetPersistentDataPath(previousData_);
    Engine::Statics::ResetAll();
}

std::filesystem::path GameFolders::record(std::string_view typeName) const {
    // GameData becomes "(GameData).ea".
    return data_ / ("(" + std::string(typeName) + ").ea");
}

void GameFolders::ChangeAsset(std::string_view name, std::string_view json) {
    // Written before the reset, so that the next load finds the new text.
    WriteBytes(assets_ / (std::string(name) + ".json"), json);
    Engine::Statics::ResetAll();
}

// A file that is missing or can't be opened gives an empty string, just like an empty file.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::filesystem::path> KeptCopiesOf(const std::filesystem::path& record) {
    std::vector<std::filesystem::path> kept;
    std::string prefix = record.filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(record.parent_path()))
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    // Same-second copies get "-2", "-3": a plain name sort puts them after their first.
    std::sort(kept.begin(), kept.end());
    return kept;
}

// Replaces the old content. The explicit length lets the bytes include zeros.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace TestSupport
