#pragma once

#include "tools/CommandLine.h"

// The window module's one entry point, looked up by this name when the module is loaded.
// Plays the game in a window until it is closed; the quit steps save the game. Without a
// display it says so in one line and returns 1 at once. Call after PrepareStart. Returns the
// exit status.
extern "C" int PurrmergeRunWindowed(const CommandLine& options);
using RunWindowedFunction = int (*)(const CommandLine& options);
