#pragma once

#include <filesystem>
#include <functional>

#include <glm/vec2.hpp>

namespace Engine::Web {

// The page around the game: its data folder in IndexedDB, its visibility, its size, the
// animation-frame loop and downloads. Only the browser build has it.

// Mounts folder over IndexedDB and loads what an earlier visit kept; ready runs once the
// files are there (or, when IndexedDB cannot be read, with the folder empty).
void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready);
// Writes the data folder's changes back to IndexedDB (in the background).
void SyncDataFolder();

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

// Offers file to the player as a download under its own name.
void OfferDownload(const std::filesystem::path& file);

} // namespace Engine::Web
