#pragma once

#include <optional>
#include <string>

#include "foundation/SafeFile.h"

namespace Wenlo {

// Base of the saved records: path is where the record was read from (not saved).
class SerializableBase {
  public:
    virtual ~SerializableBase() = default;
    std::string path;
    // The file was there but could not be read: it is left exactly as it is, and this record is
    // not saved over it for the rest of the run.
    bool keepsFileAsIs = false;
    // The file's bytes as this run last read or wrote them, and its stamp then. A save of these
    // same bytes onto the untouched file is left out: it would write what is there.
    struct OnDisk {
        std::string bytes;
        FileStamp stamp;
    };
    std::optional<OnDisk> onDisk;
    // The JSON text of the last save this run wrote or handed to the background writer: an
    // autosave of the same text is left out.
    std::optional<std::string> savedText;
};

} // namespace Wenlo
