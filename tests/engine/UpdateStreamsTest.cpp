/*
 * Checks that update streams call their subscribers in subscription order, one stream at a time,
 * and stay correct when the subscribers change in the middle of a run. Subscribe hands back a
 * Subscription whose Dispose ends the calls; dropping or overwriting the handle does not. Repeated
 * runs must not allocate, and a handle must still accept Dispose after its streams are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UpdateStreams.h"
#include "support/AllocationCounter.h"

namespace rr {
namespace {

TEST(UpdateStreamsTest, RunsOneStreamInSubscriptionOrderUntilDisposed) {
    UpdateStreams streams;
    std::vector<std::string> calls;
    Subscription a = streams.Subscribe(UpdateStream::Frame, [&] { calls.push_back("a"); });
    Subscription late = streams.Subscribe(UpdateStream::Late, [&] { calls.push_back("late"); });
    Subscription b = streams.Subscribe(UpdateStream::Frame, [&] { calls.push_back("b"); });

    streams.Run(UpdateStream::Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    a.Dispose();
    streams.Run(UpdateStream::Frame);
    streams.Run(UpdateStream::Late);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "late"}));
    EXPECT_EQ(streams.SubscriberCount(UpdateStream::Frame), 1u);
}

// A subscriber added during a run waits for the next run; one removed during a run is not
// called again, because a component destroyed by an earlier one must not be updated.
TEST(UpdateStreamsTest, ChangesDuringARun) {
    UpdateStreams streams;
    std::vector<std::string> calls;
    // Both handles are declared before the first callback, which captures them by reference;
    // second is filled only after that callback is subscribed.
    Subscription second;
    Subscription self;
    self = streams.Subscribe(UpdateStream::Component, [&] {
        calls.push_back("first");
        second.Dispose();
        self.Dispose();
        streams.Subscribe(UpdateStream::Component, [&] { calls.push_back("added"); });
    });
    second = streams.Subscribe(UpdateStream::Component, [&] { calls.push_back("second"); });

    streams.Run(UpdateStream::Component);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    calls.clear();
    streams.Run(UpdateStream::Component);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(UpdateStreamsTest, RunningDoesNotAllocateAndHandlesOutliveTheStreams) {
    auto streams = std::make_unique<UpdateStreams>();
    int count = 0;
    Subscription keep;
    for (int i = 0; i < 8; ++i) {
        keep = streams->Subscribe(UpdateStream::FixedStep, [&count] { ++count; });
    }
    // This run comes before the counter is read, so anything allocated by a first run is left out.
    streams->Run(UpdateStream::FixedStep);
    const long before = test::AllocationCount();
    for (int i = 0; i < 10; ++i)
        streams->Run(UpdateStream::FixedStep);
    EXPECT_EQ(test::AllocationCount(), before);
    // 8 subscribers times 11 runs, 1 before the reading and 10 after it.
    EXPECT_EQ(count, 88);

    streams.reset();
    keep.Dispose();
}

}  // namespace
}  // namespace rr
