#include "tools/QuitSignals.h"

#include <csignal>

#include "platform/Application.h"
#include "platform/Statics.h"

namespace {

// Every way a terminal, a pipe or a service manager ends a process, short of SIGKILL.
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE};

volatile std::sig_atomic_t caughtSignal = 0;
struct sigaction previous[std::size(quitSignals)];

extern "C" void AskToQuit(int signal) {
    if (!caughtSignal) caughtSignal = signal;
    Engine::Application::Quit();
}

} // namespace

// A later game in the same process was not stopped by the earlier one's signal.
ENGINE_ON_RESET(ForgetCaughtSignal) {
    caughtSignal = 0;
}

QuitSignals::QuitSignals() {
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = AskToQuit;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(quitSignals); ++i) {
        // No SA_RESTART: a read of the script returns, so the run can quit. A closed pipe
        // signals again at every write on the way to the quit save, so it stays caught.
        action.sa_flags = quitSignals[i] == SIGPIPE ? 0 : SA_RESETHAND;
        sigaction(quitSignals[i], &action, &previous[i]);
    }
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < std::size(quitSignals); ++i)
        sigaction(quitSignals[i], &previous[i], nullptr);
}

int QuitSignals::caught() {
    return caughtSignal;
}

int QuitSignals::ExitStatus(int status) {
    return caughtSignal ? 128 + caughtSignal : status;
}
