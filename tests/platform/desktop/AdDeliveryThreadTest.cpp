#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/AdDeliveryThread.h"

namespace {

using Engine::AdDeliveryThread;
using Engine::AdNotification;

// What the notifications saw: their order and the threads they ran on.
struct Seen {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    void Note(int which) {
        std::lock_guard lock(mutex);
        order.push_back(which);
        threads.push_back(std::this_thread::get_id());
    }
};

TEST(AdDeliveryThread, ANotificationArrivesOffTheCallersThreadInTheOrderHandedOver) {
    for (int count : {1, 2, 5}) {
        Seen seen;
        AdDeliveryThread delivery;
        std::vector<AdNotification> notifications(count);
        for (int i = 0; i < count; ++i) {
            notifications[i].Add([&seen, i] { seen.Note(i); });
            delivery.Deliver(notifications[i]);
        }
        delivery.WaitUntilDelivered();
        std::vector<int> expected;
        for (int i = 0; i < count; ++i)
            expected.push_back(i);
        EXPECT_EQ(seen.order, expected) << count << " handed over";
        for (std::thread::id thread : seen.threads)
            EXPECT_NE(thread, std::this_thread::get_id()) << count << " handed over";
    }
}

// A run that delivers nothing (a start to its first frame) waits for nothing and ends at once.
TEST(AdDeliveryThread, NothingHandedOverIsDeliveredAtOnceAndEnds) {
    AdDeliveryThread delivery;
    delivery.WaitUntilDelivered();
}

// An ad's loading may hand the next notification over from the delivery itself.
TEST(AdDeliveryThread, ANotificationHandedOverByADeliveryArrivesToo) {
    Seen seen;
    AdDeliveryThread delivery;
    AdNotification first, second;
    second.Add([&] { seen.Note(2); });
    first.Add([&] {
        seen.Note(1);
        delivery.Deliver(second);
    });
    delivery.Deliver(first);
    delivery.WaitUntilDelivered();
    EXPECT_EQ(seen.order, (std::vector<int>{1, 2}));
}

} // namespace
