/*
 * Pins down the small helpers for arrays, null checks and callbacks, mostly where their behaviour
 * isn't what a caller would assume. Walks run backwards, an empty container counts as null, and a
 * null check's callback runs whatever the outcome. The functions are called directly on local
 * values, so the tests share no state and can run in any order.
 */
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "foundation/Array.h"
#include "foundation/Bool.h"
#include "foundation/Delegate.h"

using Wenlo::Array;
using Wenlo::Bool;
using Wenlo::Delegate;

namespace {

TEST(Array, ForEachWalksLastToFirst) {
    std::vector<std::string> names{"a", "b", "c"};
    std::string seen;
    Array::forEach(names, [&](const std::string& name) { seen += name; });
    EXPECT_EQ(seen, "cba");

    std::vector<std::pair<int, int>> visits;
    int values[] = {10, 20, 30};
    // The callback may take the index as a second argument; it is the element's real position, so
    // it falls from 2 to 0.
    Array::forEach(std::span(values),
                   [&](int value, int index) { visits.emplace_back(value, index); });
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{30, 2}, {20, 1}, {10, 0}}));
}

// A backward walk starts at size minus one, which wraps round for an unsigned size of zero, so the
// empty case needs its own check.
TEST(Array, ForEachOnEmptyCallsNothing) {
    std::vector<int> empty;
    int calls = 0;
    Array::forEach(empty, [&](int) { ++calls; });
    Array::forEach(empty, [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(Array, ForEachCanChangeElements) {
    std::vector<int> values{1, 2, 3};
    // The element comes by reference, so writes reach the vector: 1*0, 2*1, 3*2.
    Array::forEach(values, [](int& value, int index) { value *= index; });
    EXPECT_EQ(values, (std::vector<int>{0, 2, 6}));
}

TEST(Array, ClearSetsEveryElementAndReturnsSameArray) {
    std::vector<float> values{1, 2, 3};
    EXPECT_EQ(&Array::clear(values, 0), &values);
    EXPECT_EQ(values, (std::vector<float>{0, 0, 0}));

    int raw[] = {4, 5};
    std::span<int> cleared = Array::clear(std::span<int>(raw), -1);
    // Here the span is deduced with a fixed extent of 2, unlike the dynamic one above; both forms
    // have to compile.
    Array::clear(std::span(raw), -1);
    EXPECT_EQ(cleared.data(), raw);
    EXPECT_EQ(raw[0], -1);
    EXPECT_EQ(raw[1], -1);
}

TEST(Bool, NullPtr) {
    int value = 0;
    EXPECT_TRUE(Bool::nullPtr(static_cast<int*>(nullptr)));
    EXPECT_FALSE(Bool::nullPtr(&value));
    EXPECT_TRUE(Bool::nullPtr(std::unique_ptr<int>()));
    // Emptiness is what counts, not the contents: a vector holding a single 0 is not null.
    EXPECT_TRUE(Bool::nullPtr(std::vector<int>{}));
    EXPECT_FALSE(Bool::nullPtr(std::vector<int>{0}));
}

TEST(Bool, NullPtrCallbacks) {
    int value = 0;
    int calls = 0;
    EXPECT_FALSE(Bool::nullPtr(&value, [&] { ++calls; }));
    EXPECT_TRUE(Bool::nullPtr(static_cast<int*>(nullptr), [&] { ++calls; }));
    // A callback without parameters runs for both outcomes, hence 2; one that takes a bool, as
    // below, is told the result.
    EXPECT_EQ(calls, 2);

    std::vector<bool> results;
    EXPECT_TRUE(Bool::nullPtr(std::vector<int>{}, [&](bool r) { results.push_back(r); }));
    EXPECT_FALSE(Bool::nullPtr(std::vector<int>{1}, [&](bool r) { results.push_back(r); }));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(Bool, InsideCircleExcludesRim) {
    // 9 + 15.21 = 24.21 lies under 5 squared, while 9 + 16 is exactly 25 and already counts as
    // outside.
    EXPECT_TRUE(Bool::insideCircle(5, {0, 0}, {3, 3.9f}));
    EXPECT_FALSE(Bool::insideCircle(5, {0, 0}, {3, 4}));
    EXPECT_FALSE(Bool::insideCircle(5, {1, 1}, {1, 7}));
}

TEST(Delegate, InvokeSafeSkipsEmptyCallback) {
    int calls = 0;
    // An empty std::function throws when called, so the helper has to test it first.
    EXPECT_NO_THROW(Delegate::InvokeSafe({}));
    Delegate::InvokeSafe([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

} // namespace
