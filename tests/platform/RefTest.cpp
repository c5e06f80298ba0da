/*
 * Checks that dereferencing an empty handle, by arrow or by star, ends the process with a message
 * naming the handle's full type.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace {

TEST(RefDeathTest, DereferencingAnEmptyHandleStopsWithItsTypeName) {
    // Has to come before the death checks, which would fail where nothing stops the process.
    if (!ENGINE_CHECKED_HANDLES) GTEST_SKIP() << "release builds do not check handles";
    Engine::Ref<Engine::Transform> empty;
    EXPECT_DEATH((void)empty->localPosition(), "empty Ref<Engine::Transform>");
    EXPECT_DEATH((void)*Engine::Ref<Engine::GameObject>(), "empty Ref<Engine::GameObject>");
}

} // namespace
