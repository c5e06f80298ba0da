#pragma once

#include "tools/CommandLine.h"

// Loads the window module (SDL and its libraries come with it) and plays in a window. The
// module is looked for beside the program, then in ../lib/purrmerge. Returns the exit status;
// a module that cannot be loaded is said in one line and gives 1. Call after PrepareStart.
int RunWindowed(const CommandLine& options);
