#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefabs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "shell/SettingsAssetsCheck.h"
#include "support/GameHarness.h"

namespace {

template <class T> void CollectSprites(std::set<std::string>& drawn) {
    for (Engine::Transform* root : Engine::Scene::active().roots())
        for (T* part : root->gameObject().GetComponentsInChildren<T>(true))
            if (!part->sprite.empty()) drawn.insert(part->sprite);
}

// A picture drawn by name that the start does not check would only show up as a blank
// rectangle in a packager's build with the file left out.
TEST(CodeArt, EveryPictureTheBuiltGameDrawsIsOneTheStartChecks) {
    TestSupport::GameHarness game;
    game.Start();
    // Some templates are rows of a list and need a parent to lay them out in.
    Engine::Transform& holder = Engine::GameObject::Create("Templates", nullptr).transform();
    for (const std::string& name : Engine::Prefabs::Names())
        Engine::Prefabs::Instantiate(name, &holder);
    game.driver().Frames(2);

    std::set<std::string> drawn;
    CollectSprites<Engine::Image>(drawn);
    CollectSprites<Engine::SpriteRenderer>(drawn);
    CollectSprites<Engine::ParticleSystem>(drawn);
    ASSERT_GT(drawn.size(), 20u);

    std::set<std::string> checked;
    for (const NamedPicture& picture : PicturesNamed(*GameConfig::instance()))
        checked.insert(picture.name);
    for (const std::string& name : drawn)
        EXPECT_TRUE(checked.contains(name)) << name;
}

} // namespace
