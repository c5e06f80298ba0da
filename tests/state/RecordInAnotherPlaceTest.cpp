#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/GameFolders.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::KeptCopiesOf;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

template <class T> Json ToJson(const T& record) {
    Json json;
    to_json(json, record);
    return json;
}

// One of the five records: a played game's saved fields, and how the game reads its file.
struct Record {
    const char* name;
    Json played;
    Json fresh;                 // a new game's fields
    std::function<Json()> open; // opens the record, as saved
};

template <class T> Record Make(const T& played) {
    return {T::typeName.data(), ToJson(played), ToJson(T{}), [] { return ToJson(T::instance()); }};
}

std::vector<Record> Records() {
    GameData game;
    game.level = 5;
    game.unlockedSpace = 11;
    game.unlockedCat = 6;
    game.experience = 40;
    game.enableMusic = false;
    game.SetCoin(39836);
    game.catDatas = {{0, 6, true, false}, {3, 2, false, true}};
    AchievementData achievements;
    achievements.buyCatLevel = 3;
    achievements.fuseCatLevel = 9;
    achievements.openBoxLevel = 2;
    achievements.reachLevelLevel = 4;
    OfflineData offline;
    offline.lastOfflineTime = Wenlo::DateTime(2026, 12, 24, 3, 15, 0);
    DoubleSpeedRecord doubleSpeed;
    doubleSpeed.endTime = Wenlo::DateTime(2026, 12, 24, 3, 20, 0);
    Wenlo::PlayerPrefs prefs;
    prefs.Int.Keys = {"0", "1"};
    prefs.Int.Values = {7, 2};
    return {Make(game), Make(achievements), Make(offline), Make(doubleSpeed), Make(prefs)};
}

class RecordInAnotherPlaceTest : public ::testing::Test {
  protected:
    TestSupport::GameFolders folders;

    // Puts json in place's file, starts a game and opens the record.
    Json Start(const Record& place, const Json& json, std::string& bytes,
               std::function<void(Engine::HeadlessDriver&)> check) {
        for (const auto& kept : KeptCopiesOf(folders.record(place.name)))
            std::filesystem::remove(kept);
        bytes = *Wenlo::EncodeRecordFile(json.dump());
        WriteBytes(folders.record(place.name), bytes);
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        Json read = place.open();
        check(driver);
        return read;
    }
};

// Two files swapped, or one copied over another: the record whose place it took starts anew
// and the file is kept whole as a damaged copy, also when the two records share a field name.
TEST_F(RecordInAnotherPlaceTest, AnotherRecordsFileIsDamagedAndKeptWhole) {
    const std::vector<Record> records = Records();
    struct Variant {
        const char* name;
        std::function<Json(const Record& file, const Record& place)> make;
    };
    const Variant variants[] = {
        {"as it was saved", [](const Record& file, const Record&) { return file.played; }},
        {"sharing one field name with the record in whose place it is",
         [](const Record& file, const Record& place) {
             Json json = file.played;
             json[place.fresh.begin().key()] = place.played.begin().value();
             return json;
         }},
    };
    for (const Variant& variant : variants)
        for (const Record& file : records)
            for (const Record& place : records) {
                if (&file == &place) continue;
                SCOPED_TRACE(std::string(file.name) + "'s file in the place of " + place.name +
                             ", " + variant.name);
                std::string bytes;
                Json read = Start(place, variant.make(file, place), bytes,
                                  [](Engine::HeadlessDriver& driver) {
                                      EXPECT_TRUE(driver.Logged("Can't deserialize, file format "
                                                                "not found.\nAttemping create "
                                                                "another file... "));
                                  });
                EXPECT_EQ(read, place.fresh);
                auto kept = KeptCopiesOf(folders.record(place.name));
                ASSERT_EQ(kept.size(), 1u);
                EXPECT_EQ(ReadBytes(kept[0]), bytes);
            }
}

// A file of the record's own, written by an older version with fewer fields, or holding a
// field of another record beside more of its own, is read: what it holds stays, and the file
// as it was is kept, not set aside as damaged.
TEST_F(RecordInAnotherPlaceTest, ItsOwnOlderOrMixedFileIsReadAndKeptAsItWas) {
    const std::vector<Record> records = Records();
    for (const Record& place : records) {
        struct Case {
            const char* name;
            Json file;
            Json read;
        };
        // A record of one field has no older form with fewer.
        if (place.played.size() == 1) continue;
        Json older = place.played, olderRead = place.fresh;
        // The newest field is the one an older version lacks.
        older.erase(std::prev(older.end()).key());
        for (const auto& [key, value] : older.items())
            olderRead[key] = value;
        std::vector<Case> cases = {{"an older version's file", older, olderRead}};
        {
            const Record& other = &place == &records[0] ? records[1] : records[0];
            Json mixed = place.played;
            mixed[other.fresh.begin().key()] = other.played.begin().value();
            cases.push_back({"its own file with one field of another record", mixed, place.played});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(place.name) + ": " + c.name);
            std::string bytes;
            Json read = Start(place, c.file, bytes, [&](Engine::HeadlessDriver& driver) {
                EXPECT_FALSE(driver.Logged("Can't deserialize, file format not found.\nAttemping "
                                           "create another file... "));
                EXPECT_TRUE(driver.Logged("The file as it was is kept as " +
                                          KeptCopiesOf(folders.record(place.name)).at(0).string()));
            });
            EXPECT_EQ(read, c.read);
            auto kept = KeptCopiesOf(folders.record(place.name));
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(ReadBytes(kept[0]), bytes);
        }
    }
}

} // namespace
