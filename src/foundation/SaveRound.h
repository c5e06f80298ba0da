#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SaveGathering.h"
#include "foundation/SavedSet.h"

namespace Wenlo {

class SerializableBase;

// The record saves of one quit, pause or autosave, gathered while this lives (on the main
// thread) and written as one set when it ends (SavedSet.h): at once, or by the background
// writer for an autosave. Saves outside a round are written one by one.
class SaveRound final : public SaveGathering {
  public:
    enum class Writes { Now, InBackground };
    explicit SaveRound(Writes writes);
    ~SaveRound();
    SaveRound(const SaveRound&) = delete;
    SaveRound& operator=(const SaveRound&) = delete;

    void Add(SerializableBase& record, const std::filesystem::path& path,
             std::string bytes) override;

  private:
    Writes writes_;
    std::vector<SavedFile> files_;
    std::vector<SerializableBase*> records_;
};

} // namespace Wenlo
