#include "tools/QuitSignals.h"

#include <csignal>

#include "platform/Application.h"
#include "platform/Statics.h"

namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT};

volatile std::sig_atomic_t caughtSignal = 0;
struct sigaction previous[std::size(quitSignals)];

extern "C" void AskToQuit(int signal) {
    caughtSignal = signal;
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
    // No SA_RESTART: a read of the script returns, so the run can quit.
    action.sa_flags = SA_RESETHAND;
    for (size_t i = 0; i < std::size(quitSignals); ++i)
        sigaction(quitSignals[i], &action, &previous[i]);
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
