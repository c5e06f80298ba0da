/*
 * Checks that a singleton read from a JSON asset is found by its type name, filled through
 * from_json and initialised a single time. Each test starts with a fresh temporary directory as
 * the asset root, writes Tuning.json itself and then asks for the instance.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/ScriptableSingleton.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "support/TempDir.h"

namespace {

struct Tuning : Wenlo::ScriptableSingleton<Tuning> {
    static constexpr std::string_view typeName = "Tuning";
    static inline int initialized = 0;
    int speed = 0;
    void OnInitialized() override {
        ScriptableSingleton::OnInitialized();
        ++initialized;
    }
};

void from_json(const nlohmann::ordered_json& json, Tuning& t) {
    // at throws when the key is absent, and the conversion to int throws when the value is a
    // string.
    t.speed = json.at("speed");
}

class ScriptableSingletonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Statics::ResetAll();
        Engine::Resources::SetRoot(dir.path());
        // A plain static of the test's own type, so its count would carry over from one test to
        // the next.
        Tuning::initialized = 0;
    }
    void TearDown() override { Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS); }
    void Write(const std::string& text) { std::ofstream(dir.path() / "Tuning.json") << text; }
    TestSupport::TempDir dir;
};

TEST_F(ScriptableSingletonTest, LoadsByTypeNameAndInitialisesOnce) {
    Write(R"({"speed": 4})");
    ASSERT_NE(Tuning::instance(), nullptr);
    EXPECT_EQ(Tuning::instance()->speed, 4);
    Tuning::Init();
    Tuning::Init();
    EXPECT_EQ(Tuning::initialized, 1);
    EXPECT_TRUE(Tuning::IsInitialized);
    EXPECT_EQ(Engine::Debug::Entries().back().text, "<color=#0000ffff>Tuning Initialized</color>");
}

TEST_F(ScriptableSingletonTest, MissingOrDamagedAssetStaysEmptyAndIsTriedAgain) {
    EXPECT_EQ(Tuning::instance(), nullptr);
    EXPECT_EQ(Engine::Debug::Entries().back().level, Engine::LogLevel::Error);
    // The file parses as JSON but from_json throws on the string. The failure is not remembered,
    // so the corrected file below loads on the next access.
    Write(R"({"speed": "fast"})");
    EXPECT_EQ(Tuning::instance(), nullptr);
    EXPECT_NE(Engine::Debug::Entries().back().text.find("damaged"), std::string::npos);
    Write(R"({"speed": 2})");
    ASSERT_NE(Tuning::instance(), nullptr);
    EXPECT_EQ(Tuning::instance()->speed, 2);
}

} // namespace
