/*
 * Covers callbacks that change or re-enter the event that is calling them, then events that return
 * a value and values that announce changes. Handlers append to local vectors or counters, so order
 * and number of calls can be compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Event.h"

namespace rr {
namespace {

TEST(EventTest, RaiseCallsSubscribersInOrderAndAllowsNestedRaise) {
    Event<int> ev;
    std::vector<int> calls;
    ev.Subscribe([&](int v) {
        calls.push_back(v * 10 + 1);
        if (v == 1)
            ev.Raise(2);
    });
    ev.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    ev.Raise(1);
    // The nested raise runs to its end inside the first handler: 11, then 21 and 22 for the value
    // 2, and then 12 for the outer raise.
    EXPECT_EQ(calls, (std::vector<int>{11, 21, 22, 12}));
}

TEST(EventTest, ChangesDuringRaiseTakeEffectFromNextRaise) {
    Event<> ev;
    int first = 0, second = 0, added = 0;
    Subscription secondSub;
    ev.Subscribe([&] {
        ++first;
        secondSub.Dispose();
        ev.Subscribe([&] { ++added; });
    });
    secondSub = ev.Subscribe([&] { ++second; });
    ev.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);  // present when the raise began
    EXPECT_EQ(added, 0);
    ev.Raise();
    EXPECT_EQ(second, 1);
    // The second raise subscribes another adder, but just the one from the first raise runs,
    // giving 1.
    EXPECT_EQ(added, 1);
}

TEST(EventTest, PredicateTakesLastResultAndObservableNotifies) {
    PredicateEvent<bool(int)> pred;
    EXPECT_FALSE(pred.HasSubscribers());
    EXPECT_FALSE(pred.Invoke(1).has_value());
    pred.Subscribe([](int) { return true; });
    pred.Subscribe([](int v) { return v > 5; });
    EXPECT_EQ(pred.Invoke(3), false);
    EXPECT_EQ(pred.Invoke(7), true);

    Observable<bool> flag(false);
    std::vector<bool> seen;
    flag.Subscribe([&](bool v) { seen.push_back(v); });
    flag.Set(false);
    flag.Set(true);
    // ForceSet notifies even though the value is already true.
    flag.ForceSet(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace rr
