#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Engine::Web {

// The page around the game: its data folder in IndexedDB, its visibility, its size, the
// animation-frame loop and downloads. Only the browser build has it.

// Once no other tab plays the game, mounts folder over IndexedDB and loads what an earlier
// visit kept (the newer of IndexedDB's copy and localStorage's); ready runs once the files are
// there (or, when IndexedDB cannot be read, with what localStorage kept).
void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready);
// Keeps the data folder's record files: in localStorage before it returns, in IndexedDB soon.
void KeepDataFolder();

// leaving(true) when the page goes away (a reload, a closed tab) or is frozen in the
// background, leaving(false) when a kept or frozen page is shown again.
void WatchLeaving(std::function<void(bool gone)> leaving);
// stop() once, when another tab of the game asks to play: the game saves and stops for good.
void WhenOtherTabPlays(std::function<void()> stop);

// changed(true) when the page is hidden, changed(false) when it is shown again.
void WatchVisibility(std::function<void(bool hidden)> changed);

// The page's size inside its safe area (clear of a phone's cut-outs) in CSS pixels, which
// mouse and touch positions use.
glm::vec2 PageSize();

// Runs frame on every animation frame of the browser until StopFrames.
void RunFrames(std::function<void()> frame);
void StopFrames();

// Tells the page the first frame is drawn: it takes the loading bar away.
void ReportFirstFrame();

// Offers file to the player as a download under its own name, then removes it from the page.
void OfferDownload(const std::filesystem::path& file);

// Opens a web address in a new tab, the game's tab staying as it is.
void OpenInNewTab(std::string_view url);

} // namespace Engine::Web
