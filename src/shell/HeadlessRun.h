#pragma once

#include "shell/CommandLine.h"

// Runs the game without a window for the frames, seconds or script of the command line,
// then quits cleanly (the quit steps save the game). Returns the exit status.
int RunHeadless(const CommandLine& options);
