#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class Shape : public Engine::Component {};
class Circle : public Shape {};
class Square final : public Shape {};
class Label final : public Engine::Component {};

struct LookupCase {
    std::string name;
    // What GetComponent found on an object holding a Circle, a Square and a second Square.
    std::function<Engine::Component*(Engine::GameObject&)> find;
    int expected; // index of the component it should find, or -1 for none
};

class ComponentLookup : public ::testing::TestWithParam<LookupCase> {};

// A final class is told by its exact type, any other by a cast: both give the first
// component of that class, a base class's first subclass, or none.
TEST_P(ComponentLookup, FindsTheFirstComponentOfTheClassOrNone) {
    Engine::HeadlessDriver driver;
    Engine::Component* held[3] = {};
    Engine::GameObject* object = nullptr;
    driver.Start([&] {
        object = &Engine::GameObject::Create("shapes");
        held[0] = &object->AddComponent<Circle>();
        held[1] = &object->AddComponent<Square>();
        held[2] = &object->AddComponent<Square>();
    });
    const int expected = GetParam().expected;
    EXPECT_EQ(GetParam().find(*object), expected < 0 ? nullptr : held[expected]);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ComponentLookup,
    ::testing::Values(
        LookupCase{"FinalClass", [](auto& o) { return o.template GetComponent<Square>(); }, 1},
        LookupCase{"BaseClass", [](auto& o) { return o.template GetComponent<Shape>(); }, 0},
        LookupCase{"Subclass", [](auto& o) { return o.template GetComponent<Circle>(); }, 0},
        LookupCase{"AbsentFinalClass", [](auto& o) { return o.template GetComponent<Label>(); },
                   -1}),
    [](const auto& info) { return info.param.name; });

} // namespace
