#pragma once

#include <filesystem>
#include <string_view>

#include "support/TempDir.h"

namespace TestSupport {

// Points the resources at an empty folder for the life of the object, so that a test supplies
// its own settings assets. Loaded assets are forgotten whenever the folder changes.
class AssetOverride {
  public:
    AssetOverride();
    ~AssetOverride();
    AssetOverride(const AssetOverride&) = delete;
    AssetOverride& operator=(const AssetOverride&) = delete;

    // Writes NAME.json with the given text.
    void Write(std::string_view name, std::string_view json);

  private:
    TempDir dir_;
    std::filesystem::path previous_;
};

} // namespace TestSupport
