#pragma once
#include <string>
namespace Wenlo {
class Native {
  public:
    static void ShareImage(const std::string&, const std::string&, const std::string&) {}
};
} // namespace Wenlo
