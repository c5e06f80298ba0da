#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempDir.h"

namespace TestSupport {

// A private data folder and a copy of the shipped settings assets for one test. The copy
// can be changed (ChangeAsset) without touching the real assets; both are restored after.
class GameFolders {
  public:
    GameFolders();
    ~GameFolders();
    GameFolders(const GameFolders&) = delete;
    GameFolders& operator=(const GameFolders&) = delete;

    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& assets() const { return assets_; }
    std::filesystem::path record(std::string_view typeName) const;

    void ChangeAsset(std::string_view name, std::string_view json);

  private:
    TempDir root_;
    std::filesystem::path data_, assets_, previousAssets_, previousData_;
};

std::string ReadBytes(const std::filesystem::path& path);
// The copies kept beside a record file (NAME.damaged-…), oldest first.
std::vector<std::filesystem::path> KeptCopiesOf(const std::filesystem::path& record);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace TestSupport
