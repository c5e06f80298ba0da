/*
 * Plays one scripted game and checks the JSON that its state commands print. The script opens a
 * surprise box, looks at the achievements and the collection, then turns on auto play, so later
 * states build on what earlier steps left on the board. The n-th state command fills run.lines[n],
 * counted from 0, so a state added to the script shifts the indexes after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/ScriptedProgram.h"

namespace {

using testing::Contains;
using Json = nlohmann::ordered_json;

TEST(ExtrasScript, TheSpinnerAchievementsCollectionAndAutoPlayShowInTheStateLine) {
    TestSupport::ScriptedProgram program;
    // Each cat is its space, kind, unboxed flag and surprise box flag: space 0 holds a closed
    // surprise box, spaces 1 and 2 a pair of kind 0 for auto play to merge.
    program.SeedGame({{0, 0, false, true}, {1, 0, true, false}, {2, 0, true, false}});
    auto run = program.Run(R"(
press 0
release
state
seconds 1.1
state
click SpinnerKeepButton
click MenuButton
frames 15
click AchievementsButton
state
click CloseAchievementsButton
click CollectionButton
click CollectionNextButton
state
click CloseCollectionButton
click AutoPlayButton
seconds 4
state
)");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 5u);

    const Json& spinning = run.lines[0];
    EXPECT_THAT(spinning["ui"]["open"], Contains("SpinnerPanel"));
    // ordered_json keeps keys in the order written and compares them in that order, so the
    // expected text must list them as the program does.
    EXPECT_EQ(spinning["ui"]["spinner"],
              Json::parse(R"({"name":"Spinning…","spinning":true,"levelUp":false})"));

    const Json& landed = run.lines[1];
    EXPECT_EQ(landed["ui"]["spinner"]["spinning"], false);
    EXPECT_EQ(landed["ui"]["spinner"]["levelUp"], true);
    EXPECT_EQ(TestSupport::CatOn(landed, 0),
              Json::parse(R"({"catId":1,"isUnboxed":true,"isSupriseBox":false})"))
        << "nothing reached yet: the spin gives kind 1";
    EXPECT_EQ(landed["ui"]["spinner"]["name"], "Mitten Kitten");
    EXPECT_EQ(landed["records"]["ArchivementData"]["openBoxProgress"], 1);

    const Json& rows = run.lines[2]["ui"]["achievements"];
    EXPECT_THAT(run.lines[2]["ui"]["open"], Contains("AchievementsPanel"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2]["row"], "AVOpenBox");
    // The 1 is the box the spinner has just opened, the same count as openBoxProgress above.
    EXPECT_EQ(rows[2]["progress"], "1/10");
    EXPECT_EQ(rows[2]["description"], "Open 10 boxes");
    EXPECT_EQ(rows[2]["claimable"], false);
    EXPECT_EQ(rows[2]["level"], 0);

    const Json& book = run.lines[3]["ui"]["collection"];
    EXPECT_EQ(book["page"], 1);
    ASSERT_EQ(book["slots"].size(), 6u);
    // Pages count from 0 with six slots each, so page 1 starts at kind 1 * 6 = 6.
    EXPECT_EQ(book["slots"][0], Json::parse(R"({"kind":"6","vertical":0.0})"));

    const Json& playing = run.lines[4];
    EXPECT_EQ(playing["autoPlay"]["on"], true);
    // Auto play may be at any step after four seconds, so only "off" is ruled out.
    EXPECT_NE(playing["autoPlay"]["doing"], "off");
    EXPECT_EQ(playing["records"]["GameData"]["enableAutoPlay"], true);
    EXPECT_GE(playing["records"]["ArchivementData"]["fuseCatProgress"], 1)
        << "the two kind-0 cats merged on their own";
}

} // namespace
