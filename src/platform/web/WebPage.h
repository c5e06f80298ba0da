#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Engine::Web {

// The page around the game: its data folder in IndexedDB, its visibility, its size, the
// animation-frame loop, downloads, the clipboard and the file chooser. Only the browser build
// has it.

// Once no other tab plays the game, mounts folder over IndexedDB and loads what an earlier
// visit kept (the newer of IndexedDB's copy and localStorage's); ready runs once the files are
// there (or, when IndexedDB cannot be read, with what localStorage kept).
void MountDataFolder(const std::filesystem::path& folder, std::function<void()> ready);
// Keeps the data folder's record files: in localStorage before it returns, in IndexedDB soon.
void KeepDataFolder();
// Loads the page again once the data folder is in IndexedDB.
void ReloadWhenKept();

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

// Writes text to the browser's clipboard; a refusal (the browser lets a page write it only
// soon after a press, and over HTTPS or localhost) raises Application::onClipboardRefused.
void CopyText(std::string_view text);
// Reads the browser's clipboard for then, at a later frame: empty when the browser refuses.
void ReadClipboardText(std::function<void(std::string)> then);
// Opens the browser's file chooser for files with this extension; the chosen file is copied
// into the page and comes in at a later frame as a dropped file.
void ChooseFile(std::string_view extension);

// Opens a web address in a new tab, the game's tab staying as it is.
void OpenInNewTab(std::string_view url);

} // namespace Engine::Web
