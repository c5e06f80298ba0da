#pragma once

#include <functional>

namespace Engine {
class App;
}

// Lets the page run the scripts' commands on its game (window.purrmerge.run). frame runs one
// frame of the page's own loop, hidden hides or shows the game as the page's events do.
void OfferScriptDriver(Engine::App& app, std::function<void()> frame,
                       std::function<void(bool hidden)> hidden);
// Once another tab plays: the commands are refused here.
void WithdrawScriptDriver();
