/*
 * Checks what happens when a template's name is unknown: with NDEBUG defined an error line and a
 * placeholder object, without it a stop that names the template.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Prefabs.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/LogLines.h"

namespace {

#ifdef NDEBUG
bool Logged(const std::string& line) {
    const auto lines = TestSupport::LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(MissingName, AnUnknownTemplateIsAnErrorLineAndAnEmptyObject) {
    Engine::HeadlessDriver driver;
    Engine::GameObject& made = Engine::Prefabs::Instantiate("Mispelt", nullptr);
    EXPECT_TRUE(Logged("Template \"Mispelt\" not found"));
    EXPECT_EQ(made.name(), "Mispelt (missing template)");
}
#else
// The driver is made inside the statement because GoogleTest runs that in a child process; the
// text is matched against the child's stderr.
TEST(MissingNameDeathTest, AnUnknownTemplateStopsWithItsName) {
    EXPECT_DEATH(
        {
            Engine::HeadlessDriver driver;
            Engine::Prefabs::Instantiate("Mispelt", nullptr);
        },
        "Template \"Mispelt\" not found");
}
#endif

} // namespace
