#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

#include "support/ScopedEnv.h"

namespace TestSupport {

// A virtual X display of its own (Xvfb picks a free number), set as DISPLAY for this process
// together with SDL's silent audio driver. Stopped, and the environment put back, when it goes.
class XvfbServer {
  public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid_ > 0; }
    // Why it is not running.
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }

  private:
    void Stop();

    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
    std::unique_ptr<ScopedEnv> displayEnv_;
    std::unique_ptr<ScopedEnv> audioDriverEnv_;
};

} // namespace TestSupport
