#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "foundation/SavedSet.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/ShopManager.h"
#include "shell/GameScene.h"
#include "state/GameData.h"
#include "support/GameFolders.h"

namespace {

constexpr double kStartCoins = 1e9;
// Kinds 0 and 1 are for sale once kind 4 has been reached.
constexpr int32_t kKinds = 2;

void Tell(int fd, const std::string& line) {
    std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(4);
}

// One run of the game in a child process: it starts on the folder as any start does (finishing
// an interrupted save first), tells what it found, buys one cat of each kind for sale, telling
// what each cost, and quits; its quit save is killed right after rename `stop` (of however many
// the save makes).
[[noreturn]] void PlayOnce(int fd, size_t stop, bool last) {
    // A killed process loses nothing the kernel has; the disk syncs guard against power cuts
    // only, and would be most of the storm's time.
    Wenlo::SetDiskSyncs(false);
    Engine::HeadlessDriver driver;
    GameData& game = GameData::instance();
    std::ostringstream found;
    found.precision(17);
    found << "start " << game.coin();
    for (int32_t kind = 0; kind < kKinds; ++kind)
        found << " " << Wenlo::PlayerPrefs::GetInt(std::to_string(kind), 0);
    Tell(fd, found.str());
    if (last) _exit(0);
    // An empty board each time, so that the purchases always find a space.
    game.catDatas.clear();
    driver.Start(BuildGameScene);
    driver.Frames(1);
    std::ostringstream bought;
    bought.precision(17);
    bought << "bought";
    for (int32_t kind = 0; kind < kKinds; ++kind) {
        const double before = game.coin();
        ShopManager::instance->catItems.at(static_cast<size_t>(kind))->Buy();
        bought << " " << before - game.coin();
    }
    Tell(fd, bought.str());
    Wenlo::SetRenameWatch([fd, stop](size_t renamed, size_t count) {
        if (renamed != stop % count) return;
        Tell(fd, "killed " + std::to_string(renamed + 1) + " " + std::to_string(count));
        raise(SIGKILL);
    });
    driver.Quit();
    _exit(3); // the save made no rename
}

struct Ledger {
    double coins = kStartCoins;
    int32_t bought[kKinds] = {};
};

// Killed right after each rename of a quit save in which cats were bought, over and over: every
// restart finds the set of the save that was cut short, whole: the coins it had are the coins
// the purchases left, and the purchase counts (in PlayerPrefs) are the purchases made.
TEST(SaveKillStorm, EveryRestartAfterAKillMidSaveFindsThePurchasesAndTheirCoinsTogether) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "each child starts threads after the fork, which ThreadSanitizer does not "
                    "follow; the release and AddressSanitizer runs hold the storm";
#endif
    constexpr int kKills = 320;
    TestSupport::GameFolders folders;
    GameData seed;
    seed.SetCoin(kStartCoins);
    seed.unlockedCat = 4;
    nlohmann::ordered_json json;
    to_json(json, seed);
    TestSupport::WriteBytes(folders.record("GameData"), *Wenlo::EncodeRecordFile(json.dump()));

    Ledger ledger;
    int kills = 0, consistent = 0;
    std::map<std::string, int> killsAfter; // "1 of 3": how often after which rename
    for (int round = 0; round <= kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int lines[2];
        ASSERT_EQ(::pipe(lines), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(lines[0]);
            PlayOnce(lines[1], static_cast<size_t>(round), round == kKills);
        }
        ::close(lines[1]);
        std::string said;
        char buffer[512];
        for (ssize_t n; (n = ::read(lines[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<size_t>(n));
        ::close(lines[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        std::istringstream in(said);
        std::string word;
        Ledger found;
        in >> word >> found.coins;
        for (int32_t& count : found.bought)
            in >> count;
        ASSERT_EQ(word, "start") << said;
        bool same = found.coins == ledger.coins;
        for (int32_t kind = 0; kind < kKinds; ++kind)
            same = same && found.bought[kind] == ledger.bought[kind];
        EXPECT_TRUE(same) << said << "expected " << ledger.coins << " coins and "
                          << ledger.bought[0] << ", " << ledger.bought[1] << " bought";
        consistent += same ? 1 : 0;
        if (round == kKills) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "status " << status << ": " << said;
        ++kills;
        in >> word;
        ASSERT_EQ(word, "bought") << said;
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            double spent = 0;
            in >> spent;
            EXPECT_GT(spent, 0.0) << "kind " << kind;
            ledger.coins -= spent;
            ++ledger.bought[kind];
        }
        int renamed = 0, count = 0;
        in >> word >> renamed >> count;
        ASSERT_EQ(word, "killed") << said;
        ++killsAfter[std::to_string(renamed) + " of " + std::to_string(count)];
    }
    EXPECT_EQ(kills, kKills);
    EXPECT_EQ(consistent, kKills + 1);
    EXPECT_GE(killsAfter.size(), 2u) << "the saves write at least two records as one set";
    for (const auto& [after, times] : killsAfter)
        std::printf("killed after rename %s: %d times\n", after.c_str(), times);
}

} // namespace
