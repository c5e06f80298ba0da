/*
 * Checks that an event finds a listener by object and method together, calls listeners in the
 * order they were added, and applies changes made during a call only at the next one. The second
 * test covers the type name a listener carries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace {

struct Listener {
    std::vector<int>* log;
    int id;
    void OnA() { log->push_back(id); }
    void OnB() { log->push_back(id * 10); }
};

TEST(Event, RemovesByObjectAndMemberAndCallsInOrderOverASnapshot) {
    std::vector<int> log;
    Listener one{&log, 1}, two{&log, 2};
    Engine::Event<void()> event;
    event.Add(&one, &Listener::OnA);
    event.Add(&two, &Listener::OnA);
    event.Add(&one, &Listener::OnB);
    // The object and the method must both match, so one.OnB stays: two.OnA logs 2, then one.OnB
    // logs 1 * 10.
    event.Remove(&one, &Listener::OnA);
    event.Remove(&two, &Listener::OnB); // not there: nothing happens
    event.Invoke();
    EXPECT_EQ(log, (std::vector<int>{2, 10}));

    log.clear();
    uint64_t id = 0;
    // The listener captures id by reference, because Add returns the id only after the listener
    // has been built.
    id = event.Add([&] {
        event.Remove(id);
        event.Add([&] { log.push_back(99); });
    });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<int>{2, 10})) << "changes made during a call wait for the next";
    log.clear();
    event.Invoke();
    EXPECT_EQ(log, (std::vector<int>{2, 10, 99}));
}

struct Answer {
    bool Yes() { return true; }
};
struct Refusal {
    bool operator()() const { return false; }
};

TEST(Event, ListenersKeepTheTypeNameOfTheirObjectOrFunction) {
    Answer answer;
    Engine::Event<bool()> event;
    event.Add(&answer, &Answer::Yes);
    event.Add(Refusal{});
    auto listeners = event.Snapshot();
    EXPECT_EQ((*listeners)[0].name(), "(anonymous namespace)::Answer");
    EXPECT_EQ((*listeners)[1].name(), "(anonymous namespace)::Refusal");
}

} // namespace
