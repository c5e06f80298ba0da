#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SavedSet.h"

namespace Wenlo {

class SerializableBase;

// The record saves of one quit, pause or autosave, gathered while this lives (on the main
// thread) and written as one set when it ends (SavedSet.h): at once, or by the background
// writer for an autosave. Saves outside a round are written one by one.
class SaveRound {
  public:
    enum class Writes { Now, InBackground };
    explicit SaveRound(Writes writes);
    ~SaveRound();
    SaveRound(const SaveRound&) = delete;
    SaveRound& operator=(const SaveRound&) = delete;

    // The round that gathers saves now, or null.
    static SaveRound* current();
    // record's file to be written with bytes; record's on-disk copy is set once it is.
    void Add(SerializableBase& record, const std::filesystem::path& path, std::string bytes);

  private:
    Writes writes_;
    std::vector<SavedFile> files_;
    std::vector<SerializableBase*> records_;
    SaveRound* previous_;
};

} // namespace Wenlo
