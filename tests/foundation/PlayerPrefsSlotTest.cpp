/*
 * Checks that a slot remembered from one integer read of the preferences can be reused after the
 * store has changed. Each case sets the same three keys, takes the slot of "10", applies one
 * change, then reads twice through the slot and once without it. Keys and values are two parallel
 * lists, and some cases overwrite them directly, as reading them again would.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "foundation/PlayerPrefs.h"
#include "support/GameHarness.h"

namespace {

using Wenlo::PlayerPrefs;

struct StoreChange {
    const char* what;
    std::function<void()> change;
    int32_t value; // what key "10" reads afterwards
};

// A read that starts at the slot it kept gets what a plain read gets, however the store
// changed since the slot was taken, and keeps the key's new slot.
TEST(PlayerPrefsSlot, AKeptSlotNeverReadsAnotherKeysValue) {
    const StoreChange changes[] = {
        {"nothing", [] {}, 5},
        {"its value set", [] { PlayerPrefs::SetInt("10", 7); }, 7},
        {"a key before it deleted", [] { PlayerPrefs::DeleteKey("a"); }, 5},
        {"it deleted", [] { PlayerPrefs::DeleteKey("10"); }, 0},
        {"every key deleted", [] { PlayerPrefs::DeleteAll(); }, 0},
        {"the lists read again, it first",
         [] {
             PlayerPrefs::instance().Int.Keys = {"10", "a"};
             PlayerPrefs::instance().Int.Values = {9, 1};
         },
         9},
        {"the lists read again, a key of its first letter in its slot",
         [] {
             // "1" now stands at index 1, where "10" was. A check of the first letter alone would
             // return its 3 instead of 8.
             PlayerPrefs::instance().Int.Keys = {"a", "1", "b", "10"};
             PlayerPrefs::instance().Int.Values = {1, 3, 2, 8};
         },
         8},
        {"the lists read again, the key twice (a damaged file): the first counts",
         [] {
             PlayerPrefs::instance().Int.Keys = {"10", "a", "10"};
             PlayerPrefs::instance().Int.Values = {6, 1, 3};
         },
         6},
        {"the lists shorter than its slot",
         [] {
             // The kept slot 1 is now past the end of a one-entry list, so it must be checked
             // against the size before use.
             PlayerPrefs::instance().Int.Keys = {"10"};
             PlayerPrefs::instance().Int.Values = {4};
         },
         4},
    };
    for (const StoreChange& c : changes) {
        TestSupport::GameHarness game;
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetInt("10", 5);
        PlayerPrefs::SetInt("b", 2);
        size_t slot = 0;
        ASSERT_EQ(PlayerPrefs::GetInt("10", 0, slot), 5) << c.what;
        c.change();
        EXPECT_EQ(PlayerPrefs::GetInt("10", 0, slot), c.value) << c.what;
        // The first read may have had to search; this one starts from the slot that it stored.
        EXPECT_EQ(PlayerPrefs::GetInt("10", 0, slot), c.value) << c.what << ", read again";
        const auto& store = PlayerPrefs::instance().Int;
        // This holds for the deleted cases too: a read that finds no key puts it back with the
        // default, here 0.
        ASSERT_LT(slot, store.Keys.size()) << c.what;
        EXPECT_EQ(store.Keys[slot], "10") << c.what;
        // The different default shows that the key is really stored: after a deletion this still
        // gives 0, not -1.
        EXPECT_EQ(PlayerPrefs::GetInt("10", -1), c.value) << c.what;
    }
}

} // namespace
