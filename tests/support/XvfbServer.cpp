/*
 * Starts Xvfb as a child process and points this process at it. The constructor forks, waits on a
 * pipe for the display number, then sets the environment; a failure on the way leaves pid_ at -1
 * and the reason in error_. Stop() ends and reaps the child, both from the destructor and after a
 * failed start.
 */
#include "support/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {
namespace {

// Limits each wait for a byte, not the whole start.
constexpr int kStartTimeoutMs = 10000;

// Reads what Xvfb writes to -displayfd: its display number and a newline, once it is ready.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    while (true) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, kStartTimeoutMs) <= 0) return {};
        ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || c == '\n') return number;
        number += c;
    }
}

} // namespace

XvfbServer::XvfbServer() {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    std::string writeEnd = std::to_string(pipeFds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        fcntl(pipeFds[1], F_SETFD, 0); // only the write end goes on to Xvfb
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only if Xvfb can't be run: the exit closes the child's write end, so the parent
        // reads the end of the pipe and no number.
        _exit(127);
    }
    // With this copy left open, read() would not see the end of the pipe when the child dies.
    close(pipeFds[1]);
    if (pid_ < 0) {
        error_ = std::string("cannot fork: ") + std::strerror(errno);
        close(pipeFds[0]);
        return;
    }
    std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        Stop();
        error_ = "Xvfb did not start (is it installed? apt-get install xvfb)";
        return;
    }
    display_ = ":" + number;
    displayEnv_ = std::make_unique<ScopedEnv>("DISPLAY", display_.c_str());
    audioDriverEnv_ = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", "dummy");
}

XvfbServer::~XvfbServer() {
    Stop();
}

void XvfbServer::Stop() {
    // kill() with 0 or -1 would signal a whole set of processes, not one child.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

} // namespace TestSupport
