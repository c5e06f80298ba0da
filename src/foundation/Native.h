#pragma once

#include <string>
#include <string_view>

namespace Wenlo {

// Opens Android's share sheet. Where there is no way into Android, a share only writes a
// log line; the caller is never told.
class Native {
  public:
    // Shares the PNG at the full path imgPath with shareLink as text; hashTag titles the
    // chooser. When the share fails the path is logged, so the player can find the picture.
    static void ShareImage(std::string_view imgPath, std::string_view shareLink,
                           std::string_view hashTag);
    // Shares shareText as plain text; shareSubject titles the chooser.
    static void Share(std::string_view shareText, std::string_view shareSubject);

    // The URI text of a file path: "file://" + imgPath.
    static std::string FileUri(std::string_view imgPath);
};

} // namespace Wenlo
