/*
 * Checks the validation of the sample ad settings and what loading does when it fails. The first
 * test calls the validator directly on parsed JSON; the second goes through an overridden asset
 * and the log.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/SampleAdSettings.h"
#include "support/AssetOverride.h"

namespace {

using Engine::SampleAdSettings;
using Json = nlohmann::ordered_json;

TEST(SampleAdSettings, ProblemsOfTheAssetAreNamed) {
    struct Case {
        const char* json;
        const char* problem; // empty when sound
    };
    // An empty object is sound, so no field is required. The lower bounds differ: videoSeconds
    // starts at 0.1, so 0 is refused there.
    const Case cases[] = {
        {R"({"loadDelay":0.5,"fillRate":0.25,"videoSeconds":3,"seed":7})", ""},
        {R"({})", ""},
        {R"({"fillRate":1.5})", "\"fillRate\" must be a number from 0 to 1"},
        {R"({"fillRate":"all"})", "\"fillRate\" must be a number from 0 to 1"},
        {R"({"loadDelay":-1})", "\"loadDelay\" must be a number from 0 to 600"},
        {R"({"videoSeconds":0})", "\"videoSeconds\" must be a number from 0.1 to 600"},
        {R"({"seed":1.5})", "\"seed\" must be a whole number"},
        {R"([1])", "not a JSON object"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleAdSettings::Problem(Json::parse(c.json)), c.problem) << c.json;
}

// The loadDelay of 2 lies within its range, yet it is dropped together with the bad fillRate: one
// problem turns down the whole asset.
TEST(SampleAdSettings, ADamagedAssetIsReportedAndTheDefaultsServe) {
    TestSupport::AssetOverride assets;
    assets.Write("SampleAds", R"({"loadDelay":2,"fillRate":7})");
    Engine::Debug::Clear();
    SampleAdSettings settings = SampleAdSettings::Load();
    EXPECT_EQ(settings.loadDelay, SampleAdSettings{}.loadDelay);
    EXPECT_EQ(settings.fillRate, SampleAdSettings{}.fillRate);
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(Engine::Debug::Entries().empty());
    EXPECT_EQ(Engine::Debug::Entries().back().text,
              "Asset \"SampleAds\" is damaged: \"fillRate\" must be a number from 0 to 1; the "
              "sample ads use their defaults");
}

} // namespace
