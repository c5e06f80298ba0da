#pragma once

#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "state/SaveCode.h"

// The running game as a set, records it has not opened as their files hold them; nullopt when
// a record holds no game (its file could not be read).
std::optional<SaveSet> RunningGameSet();

// Puts set in place of the running game's files; the game then saves over them no more, and
// should start again. The caller kept the running game first. The reason when it failed.
std::optional<std::string> ReplaceRunningGame(const SaveSet& set);

// Keeps a backup of the running game after its saves: at quit, at a pause that saves, and after
// each autosave, at most once an hour (Backups.h). The hour is checked against the newest
// backup's time, read once, so a save that keeps none costs no look at the disk.
class BackupKeeper : public Engine::Component {
  public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void AfterSave();

    uint64_t autosaveRounds_ = 0;
    std::optional<int64_t> newest_; // seconds of the newest backup; nullopt before the first look
};
