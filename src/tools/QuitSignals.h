#pragma once

// While it lives, SIGTERM, SIGINT, SIGHUP, SIGQUIT and SIGPIPE ask the app to quit as a closed
// window does: the frame that runs ends, then the quit steps save the game. A second signal
// (but SIGPIPE) is not caught, so it still stops a run that hangs. Interrupts a blocking read
// of a script from standard input.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit, or 0.
    static int caught();
    // What a shell expects of a run that a signal ended: 128 + its number; else status.
    static int ExitStatus(int status);
};
