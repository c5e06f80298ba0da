#pragma once

#include "tools/CommandLine.h"

namespace Engine {
class App;
}

// Checks the game's assets; prints each problem on its own line and answers true when the
// game cannot start.
bool ReportBadAssets();

// The steps every run takes before its scene is built, with or without a window, so that the
// two cannot drift apart. First what needs nothing written: the script can be read and every
// asset is usable (else one line each and status 2, and the data folder is not even made).
// Then the data folder is made. Returns 0 when the game may start, else the exit status.
int PrepareStart(const CommandLine& options);

// Seeds the random source and fixes the device clock when asked (after the app, since making
// a headless driver forgets both) and builds the game scene on app.
void StartGame(Engine::App& app, const CommandLine& options);
