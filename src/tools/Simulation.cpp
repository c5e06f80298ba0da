/*
 * Plays one seeded game from its start to its quit and gathers what it reached. Simulate prepares
 * the data folder, the random seed and the device clock, starts the scene, then lets the player
 * act in steps of about a second of game time. After each step it charges any cover over the board
 * to the ledger, moves the clock and has the Recorder look at the game. Recorder and CoinBook also
 * listen to the game's events, which catches what happens between two looks. The state they read
 * is shared by the whole process, so two games cannot be played side by side in it.
 */
#include "tools/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "board/Map.h"
#include "config/GameConfig.h"
#include "features/OfflineRewards.h"
#include "foundation/SafeFile.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {

// A private folder for one run's records, removed afterwards: never the player's saves. Its
// writes do not wait for the disk, as nobody keeps them.
class ThrowAwayFolder {
  public:
    // The sync setting belongs to the whole process, so the old value is kept here for the
    // destructor to put back.
    ThrowAwayFolder() : syncedBefore_(Wenlo::diskSyncs()) {
        Wenlo::SetDiskSyncs(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "purrmerge-simulate-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, hence the string that can be
        // changed. If it fails, path_ stays empty and the destructor has nothing to remove.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ThrowAwayFolder() {
        Wenlo::SetDiskSyncs(syncedBefore_);
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ThrowAwayFolder(const ThrowAwayFolder&) = delete;
    ThrowAwayFolder& operator=(const ThrowAwayFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    bool syncedBefore_;
    std::filesystem::path path_;
};

// A fixed first moment keeps a run's dates from depending on the day it is played.
constexpr Engine::LocalDateTime firstMoment{2026, 1, 5, 8, 0, 0};

// Fills the result in two ways: listeners catch coin writes, offline claims and merges as they
// happen, while Look and Sample read the state when called. It must be built once the game data
// exists and must not outlive the result it refers to. The listeners hold its address, so it
// cannot be copied and takes them off again when destroyed.
class Recorder {
  public:
    explicit Recorder(SimulationResult& result) : result_(result) {
        const GameConfig& config = *GameConfig::instance();
        result_.kindReached.assign(config.catData.cats.size(), std::nullopt);
        // The index is the level itself, so 30 configured levels need 31 slots, 0 to 30.
        result_.levelReached.assign(config.levelData.levels.size() + 1, std::nullopt);
        // Keeps the balance on both sides of the latest write: going from 100 to 150 leaves 100
        // and 150, and a claim reported next is worth 50.
        coinWrite_ = GameData::onCoinChange.Add([this] {
            coinBefore_ = coinAfter_;
            coinAfter_ = GameData::instance().coin();
        });
        // Added after the main screen's listener, which pays: the last coin write is the reward.
        claim_ = OfflineRewards::onOfflineRewardClaim.Add([this](double minutes) {
            result_.offlineRewards.push_back({minutes, coinAfter_ - coinBefore_});
        });
        // Every merge the game makes, the player's and auto play's alike; a claim sets the
        // counter back to 0.
        merged_ = AchievementData::onFuseCatProgress.Add([this] {
            const int32_t counted = AchievementData::instance().fuseCatProgress();
            // Only a rise counts: 4 to 5 adds one merge, while a drop to 0 adds none but becomes
            // the new base, so the merge after it counts again.
            if (counted > mergesSeen_) result_.merges += counted - mergesSeen_;
            mergesSeen_ = counted;
        });
    }
    ~Recorder() {
        GameData::onCoinChange.Remove(coinWrite_);
        OfflineRewards::onOfflineRewardClaim.Remove(claim_);
        AchievementData::onFuseCatProgress.Remove(merged_);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Look(double playSeconds) {
        const GameData& game = GameData::instance();
        if (result_.merges > 0 && !result_.firstMerge) result_.firstMerge = playSeconds;
        // Walks up from 0 so that a jump between two looks leaves no gap: from kind 3 to kind 5,
        // both 4 and 5 get this time. Reach keeps the times already set.
        for (int32_t kind = 0; kind <= game.unlockedCat; ++kind)
            Reach(result_.kindReached, kind, playSeconds);
        for (int32_t level = 0; level <= game.level; ++level)
            Reach(result_.levelReached, level, playSeconds);
        if (!result_.boardOpen &&
            static_cast<size_t>(game.unlockedSpace) >= Map::instance->spaces.size())
            result_.boardOpen = playSeconds;
    }

    void Sample(double playSeconds) {
        const GameData& game = GameData::instance();
        result_.samples.push_back({playSeconds, game.coin(), game.CoinPerSeconds(), game.level,
                                   game.unlockedCat, game.unlockedSpace});
    }

  private:
    static void Reach(std::vector<std::optional<double>>& reached, int32_t index, double at) {
        // A kind or level beyond the configured tables is passed over rather than written out of
        // range.
        if (index < 0 || static_cast<size_t>(index) >= reached.size()) return;
        if (!reached[static_cast<size_t>(index)]) reached[static_cast<size_t>(index)] = at;
    }

    SimulationResult& result_;
    double coinBefore_ = 0, coinAfter_ = GameData::instance().coin();
    uint64_t coinWrite_ = 0, claim_ = 0, merged_ = 0;
    int32_t mergesSeen_ = AchievementData::instance().fuseCatProgress();
};

} // namespace

SimulationResult Simulate(const SimulationOptions& options,
                          const std::function<void(double)>& progress) {
    SimulationResult result;
    // Locals are destroyed in reverse order, so the listeners come off before the driver goes, and
    // the folder is removed last.
    ThrowAwayFolder folder;
    Engine::Resources::SetRoot(options.assets);
    Engine::Application::SetPersistentDataPath(folder.path());
    Engine::HeadlessDriver driver;
    driver.backend().soundCapacity = Engine::HeadlessBackend::longRunSounds;
    Engine::Debug::SetCapacity(1000);
    // Seed and clock are set before the scene is built, so anything it draws or dates while
    // starting is repeatable too.
    Engine::Random::Seed(options.seed);
    Engine::Clock::Set(firstMoment);
    driver.Start(BuildGameScene);
    driver.Frames(1);

    SimulatedPlayer player(driver, options.player, options.tapsPerSecond);
    Recorder recorder(result);
    std::optional<CoinBook> book(std::in_place, result.ledger);
    const double total = options.playSeconds();
    // Without sessions the whole run is one session, and no time away is added.
    const double sessionSeconds = options.sessions > 0 ? options.sessionMinutes * 60.0 : total;
    // Game time runs only while the game plays; time away moves only the device clock.
    double played = Engine::Time::timeAsDouble();
    double nextSample = 0;
    double clockLag = 0; // play not yet on the clock, which counts whole seconds
    while (played < total && !driver.app().quit()) {
        // The next session boundary after the time played: with sessions of 1200 s, 1300 s played
        // gives floor(1.08) + 1 = 2, so 2400 s, or the total if that is sooner.
        const double sessionEnd =
            std::min(total, (std::floor(played / sessionSeconds) + 1) * sessionSeconds);
        while (played < sessionEnd && !driver.app().quit()) {
            if (played >= nextSample) {
                recorder.Sample(played);
                nextSample += 60;
            }
            // Stops at whichever comes first, so that a step does not aim past a sample or a
            // session's end: from 59.5 s with a sample due at 60, the step aims for 60 and not
            // 60.5.
            const double stepEnd = std::min({sessionEnd, nextSample, played + 1.0});
            player.PlayUntil(stepEnd);
            // The device clock goes on with the play, as a real one would.
            const double now = Engine::Time::timeAsDouble();
            // Whatever covers the board at the end of a step is charged with the whole step, so
            // blocked times are only as fine as the steps.
            if (std::string cover = CoverOverTheBoard(); !cover.empty())
                result.ledger.Block(cover, played, now);
            // With 0.75 s in hand and 0.5 s played, the clock moves 1 s and 0.25 s waits for the
            // next step.
            clockLag += now - played;
            const double whole = std::floor(clockLag);
            Engine::Clock::Advance(whole);
            clockLag -= whole;
            played = now;
            recorder.Look(played);
            if (progress) progress(std::min(played / total, 1.0));
        }
        // The time away falls between sessions, so none follows the last. The clock moves while
        // the game is paused, and the play time does not count it.
        if (options.sessions > 0 && played < total) {
            driver.Pause();
            Engine::Clock::Advance(options.awayHours * 3600.0);
            driver.Resume();
        }
    }
    recorder.Sample(played);
    result.achievementsClaimed = AchievementLevelsClaimed();
    book.reset(); // files the last claim while the game still stands
    driver.Quit();
    return result;
}
