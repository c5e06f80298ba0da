#pragma once

#include <optional>
#include <string>

namespace TestSupport {

// Sets (or, with null, clears) an environment variable until it goes, then puts it back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace TestSupport
