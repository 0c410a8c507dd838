/*
 * Steps an InputManager through press and ignore settings and counts the holds each single update
 * raises.
 */
#include <gtest/gtest.h>

#include "app/InputManager.h"

namespace rr {
namespace {

TEST(InputManagerTest, RaisesOneHoldPerUpdateWhileHeldAndNotIgnored) {
    struct Step {
        bool pressed;
        bool ignore;
        int holds;
    };
    const Step steps[] = {
        {false, false, 0}, {true, false, 1}, {true, true, 0}, {true, false, 1}, {false, false, 0},
    };
    InputManager input;
    EXPECT_FALSE(input.IsPressed());
    EXPECT_FALSE(input.IgnoreInput());
    int holds = 0;
    Subscription sub = input.onInputHold().Subscribe([&] { ++holds; });
    for (const Step& s : steps) {
        // Reset for each step, so the count belongs to one update; held and ignored, as in the
        // third step, must give 0.
        holds = 0;
        input.SetIsPressed(s.pressed);
        input.SetIgnoreInput(s.ignore);
        input.Update();
        EXPECT_EQ(holds, s.holds) << "pressed " << s.pressed << " ignore " << s.ignore;
    }
}

}  // namespace
}  // namespace rr
