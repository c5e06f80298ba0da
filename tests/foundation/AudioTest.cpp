/*
 * Plays sounds through the Audio facade against a small asset written for the test, and reads the
 * result from the headless backend's list of sounds and from the two audio sources. The fixture
 * writes the asset, points the resource root at it, starts a scene with one AudioInitiator and
 * runs a frame, so that a test body begins with both sources in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/Audio.h"
#include "foundation/String.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/TempDir.h"

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The keys are chosen for the look-up: "merge" differs from the enum's name in case, and
        // "Btn" occurs twice with different clips.
        std::ofstream(dir.path() / "Audio.json")
            << R"({"audioList":[{"key":"merge","clip":"lower"},{"key":"Btn","clip":"click"},
                               {"key":"Btn","clip":"second"}]})";
        Engine::Resources::SetRoot(dir.path());
        driver.Start(
            [] { Engine::GameObject::Create("init").AddComponent<Wenlo::AudioInitiator>(); });
        driver.Frames(1);
    }
    // TearDown also runs after a failed assertion, so the changed root doesn't leak into the next
    // test.
    void TearDown() override { Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS); }
    // Declared before the driver and therefore destroyed after it: the directory outlives the
    // engine that reads from it.
    TestSupport::TempDir dir;
    Engine::HeadlessDriver driver;
};

TEST_F(AudioTest, PlaysTheFirstExactMatchOnTheEffectSourceOverlapping) {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    Wenlo::Audio::Play(Wenlo::AudioList::Merge, Wenlo::AudioCategory::SoundEffect);
    Wenlo::Audio::Play(Wenlo::AudioList::Capture, Wenlo::AudioCategory::SoundEffect);
    const auto& sounds = driver.backend().sounds;
    // Four calls give two sounds. Both Btn calls take "click" from the first entry, Merge doesn't
    // match the lower-case key, and Capture has no entry.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].clip, "click");
    EXPECT_EQ(sounds[1].clip, "click");
    EXPECT_EQ(sounds[0].source, "SoundEffect");
    EXPECT_TRUE(sounds[1].oneShot);
}

TEST_F(AudioTest, MusicCategorySetsTheClipAndStartsTheMusicSource) {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::BackgroundMusic);
    EXPECT_EQ(Wenlo::Audio::backgroundMusic()->clip, "click");
    EXPECT_EQ(driver.backend().sounds.back().source, "BackgroundMusic");
}

TEST_F(AudioTest, SecondInitiatorOnSceneReloadKeepsTheFirstSources) {
    Engine::AudioSource* effect = Wenlo::Audio::soundEffect();
    driver.scene().LoadScene(
        [] { Engine::GameObject::Create("init").AddComponent<Wenlo::AudioInitiator>(); });
    driver.Frames(1);
    EXPECT_EQ(Wenlo::Audio::soundEffect(), effect);
    int sources = 0;
    for (auto* root : driver.scene().roots())
        sources += root->GetComponent<Engine::AudioSource>() != nullptr;
    // One effect and one music source; a second pair made by the reload would raise the sum to 4.
    EXPECT_EQ(sources, 2);
}

TEST_F(AudioTest, WithoutTemplatesSetUpMakesTheTwoNamedSources) {
    EXPECT_EQ(Wenlo::Audio::soundEffect()->gameObject().name(), "SoundEffect");
    EXPECT_EQ(Wenlo::Audio::backgroundMusic()->gameObject().name(), "BackgroundMusic");
    EXPECT_TRUE(driver.Logged(Wenlo::String::color("Audio Initialized", Engine::Colors::blue)));
}

TEST_F(AudioTest, AnUnknownCategoryPlaysNothing) {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, static_cast<Wenlo::AudioCategory>(2));
    EXPECT_TRUE(driver.backend().sounds.empty());
    // The empty clip shows that the unknown value isn't treated as music either, since that branch
    // would have set it.
    EXPECT_TRUE(Wenlo::Audio::backgroundMusic()->clip.empty());
}

TEST_F(AudioTest, AMutedSourceStillPlaysUnheard) {
    Wenlo::Audio::soundEffect()->SetMute(true);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
    ASSERT_EQ(driver.backend().sounds.size(), 1u);
    // Muting doesn't drop the sound: it still reaches the backend, carrying the flag.
    EXPECT_TRUE(driver.backend().sounds[0].muted);
}

} // namespace
