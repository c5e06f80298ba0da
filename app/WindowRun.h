#pragma once

#include "shell/CommandLine.h"

// Plays the game in a window until it is closed; the quit steps save the game. Without a
// display it says so in one line and returns 1 at once. Call after PrepareStart. Returns the
// exit status.
int RunWindowed(const CommandLine& options);
