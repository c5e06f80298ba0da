#pragma once

#include <filesystem>
#include <string>

namespace Wenlo {

class SerializableBase;

// Where the record saves go while a round of them is open (SaveRound): a save asks for the one
// open now and hands it its bytes instead of writing them.
class SaveGathering {
  public:
    // The gathering open now, or null.
    static SaveGathering* current();
    // record's file to be written with bytes; record's on-disk copy is set once it is.
    virtual void Add(SerializableBase& record, const std::filesystem::path& path,
                     std::string bytes) = 0;

  protected:
    SaveGathering() = default;
    ~SaveGathering() = default;
    SaveGathering(const SaveGathering&) = delete;
    SaveGathering& operator=(const SaveGathering&) = delete;

    // Makes this the current gathering, over the one open now; Close puts that one back.
    void Open();
    void Close();

  private:
    SaveGathering* previous_ = nullptr;
};

} // namespace Wenlo
