#pragma once

#include "shell/CommandLine.h"

// Checks the game's assets; prints each problem on its own line and answers true when the
// game cannot start. Nothing is written to the saved records before this passes.
bool ReportBadAssets();

// Runs the game without a window for the frames, seconds or script of the command line,
// then quits cleanly (the quit steps save the game). Returns the exit status.
int RunHeadless(const CommandLine& options);
