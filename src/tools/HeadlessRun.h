#pragma once

#include "tools/CommandLine.h"

// Runs the game without a window for the frames, seconds or script of the command line,
// then quits cleanly (the quit steps save the game); SIGTERM and SIGINT end it the same way
// early. Call after PrepareStart. Returns the exit status: 128 + the signal after one.
int RunHeadless(const CommandLine& options);
