/*
 * Drives FrameLoop by hand with chosen frame times and checks what a frame does and in which
 * order. Posted platform events are delivered first, then come fixed steps with physics, the frame
 * and component updates, tweens, late updates, looks, rendering and the end-of-frame hook. The
 * clock scales game time, and fixed steps are paid out of an accumulator whose rest passes to the
 * next frame. HeadlessRunner repeats such frames at 1/60 s, and Application passes the queued
 * life-cycle events on to its subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/SceneGraph.h"
#include "engine/headless/HeadlessRunner.h"
#include "support/AllocationCounter.h"

namespace rr {
namespace {

class FrameLoopTest : public ::testing::Test {
  protected:
    UpdateStreams streams_;
    GameClock clock_;
    TweenService tweens_;
    FrameLoop loop_{streams_, clock_, tweens_};
};

TEST_F(FrameLoopTest, RunsOneFrameInTheFixedOrder) {
    std::vector<std::string> calls;
    auto record = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    SubscriptionBag bag;
    bag.Add(loop_.OnPointerDown().Subscribe(
        [&](PointerId, const Vec2&) { calls.push_back("pointer"); }));
    bag.Add(loop_.OnFocusChanged().Subscribe([&](bool) { calls.push_back("focus"); }));
    // Late is subscribed first and the fixed step last, so the expected order must come from the
    // loop and not from the order of subscription.
    bag.Add(streams_.Subscribe(UpdateStream::Late, record("late")));
    bag.Add(streams_.Subscribe(UpdateStream::Component, record("component")));
    bag.Add(streams_.Subscribe(UpdateStream::Frame, record("frame")));
    bag.Add(streams_.Subscribe(UpdateStream::FixedStep, record("fixed")));
    loop_.SetPhysicsStep([&](float dt) {
        EXPECT_EQ(dt, GameClock::kFixedDeltaTime);
        calls.push_back("physics");
    });
    loop_.SetLooks([&](float dt) {
        EXPECT_EQ(dt, 0.05f);
        calls.push_back("looks");
    });
    loop_.SetRender(record("render"));
    loop_.SetEndOfFrame(record("end"));
    tweens_.FloatFromTo([&](float) { calls.push_back("tween"); }, 0.0f, 1.0f, 1.0f, Ease::Linear);
    // Drops whatever was recorded during set-up, such as a setter call made on creating the tween,
    // so the list holds one frame alone.
    calls.clear();

    loop_.PostPointerDown(Vec2(10.0f, 20.0f));
    loop_.PostFocusChanged(false);
    // 0.05 s holds two steps of 0.02 s with 0.01 s over, hence two pairs of fixed update and
    // physics.
    loop_.RunFrame(0.05f);

    EXPECT_EQ(calls, (std::vector<std::string>{"pointer", "focus", "fixed", "physics", "fixed",
                                               "physics", "frame", "component", "tween", "late",
                                               "looks", "render", "end"}));
}

TEST_F(FrameLoopTest, FixedStepsAccumulateFrameTimeAndCarryTheRest) {
    struct Case {
        float dt;
        std::vector<int> steps;
    };
    // At 1/60 s the first frame is too short for a step; the second brings the sum to 0.0333 s,
    // pays one and keeps 0.0133 s. Six frames make 0.1 s, exactly five steps, so nothing is left
    // and the seventh frame has none again. Rounding must not lose the step that falls due on that
    // boundary.
    const Case cases[] = {
        {1.0f / 60.0f, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        {0.05f, {2, 3, 2, 3}},
        {0.01f, {0, 1, 0, 1}},
        {0.1f, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        UpdateStreams s;
        GameClock k;
        FrameLoop l{s, k, tweens_};
        int fixed = 0;
        Subscription sub = s.Subscribe(UpdateStream::FixedStep, [&] { ++fixed; });
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            fixed = 0;
            l.RunFrame(c.dt);
            EXPECT_EQ(l.FixedStepsLastFrame(), fixed);
            seen.push_back(fixed);
        }
        EXPECT_EQ(seen, c.steps);
    }
}

TEST_F(FrameLoopTest, EventsPostedWhileDeliveringWaitForTheNextFrame) {
    int downs = 0;
    Subscription sub = loop_.OnPointerDown().Subscribe([&](PointerId pointer, const Vec2& at) {
        ++downs;
        EXPECT_EQ(at, Vec2(3.0f, 4.0f));
        EXPECT_EQ(pointer, 5);
        // Delivering this within the same frame would call the handler without end, so the post
        // has to wait in the queue.
        loop_.PostPointerDown(at, pointer);
    });
    loop_.PostPointerDown(Vec2(3.0f, 4.0f), 5);
    loop_.RunFrame(0.01f);
    EXPECT_EQ(downs, 1);
    loop_.RunFrame(0.01f);
    EXPECT_EQ(downs, 2);
}

TEST_F(FrameLoopTest, ApplicationHearsTheQueuedLifeCycleEvents) {
    Application app(loop_);
    std::vector<std::string> calls;
    SubscriptionBag bag;
    bag.Add(app.SubscribeFocusChanged(
        [&](bool hasFocus) { calls.push_back(hasFocus ? "focus" : "blur"); }));
    bag.Add(app.SubscribePaused(
        [&](bool pauseStatus) { calls.push_back(pauseStatus ? "pause" : "resume"); }));
    bag.Add(app.SubscribeQuitting([&] { calls.push_back("quit"); }));
    bag.Add(app.SubscribeBack([&] { calls.push_back("back"); }));

    loop_.PostFocusChanged(false);
    loop_.PostPaused(true);
    EXPECT_TRUE(calls.empty());
    loop_.RunFrame(0.01f);
    // Three kinds of event are posted between two frames, and they must come out in posting order,
    // not grouped by kind.
    loop_.PostPaused(false);
    loop_.PostBack();
    loop_.PostFocusChanged(true);
    loop_.RunFrame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause", "resume", "back", "focus"}));

    calls.clear();
    HeadlessRunner runner(loop_);
    runner.Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(clock_.FrameCount(), 2);  // quitting ran no further frame

    EXPECT_EQ(app.TargetFrameRate(), Application::kDefaultFrameRate);
    app.SetTargetFrameRate(30);
    EXPECT_EQ(app.TargetFrameRate(), 30);
}

// The game pauses by setting the time scale to 0 from a platform event's handler (a press on
// the pause button, Escape, a focus loss); that frame and every one after stand still.
TEST_F(FrameLoopTest, ATimeScaleOfZeroStopsGameTimeFixedStepsAndTweensFromTheFrameItIsSet) {
    int fixedSteps = 0;
    float tweened = 0.0f;
    std::vector<float> frameTimes;
    SubscriptionBag bag;
    bag.Add(streams_.Subscribe(UpdateStream::FixedStep, [&] { ++fixedSteps; }));
    bag.Add(
        streams_.Subscribe(UpdateStream::Frame, [&] { frameTimes.push_back(clock_.DeltaTime()); }));
    bag.Add(
        loop_.OnBack().Subscribe([&] { clock_.SetTimeScale(clock_.TimeScale() > 0.0f ? 0 : 1); }));
    tweens_.FloatFromTo([&](float v) { tweened = v; }, 0.0f, 1.0f, 1.0f, Ease::Linear);

    loop_.RunFrame(0.05f);
    const double timeBefore = clock_.Time();
    const float tweenBefore = tweened;
    EXPECT_EQ(fixedSteps, 2);
    // The toggle is delivered at the start of the first of these ten frames, so that frame already
    // has a delta of 0.
    loop_.PostBack();
    for (int i = 0; i < 10; ++i)
        loop_.RunFrame(0.05f);
    EXPECT_EQ(clock_.Time(), timeBefore);
    EXPECT_EQ(fixedSteps, 2);
    EXPECT_EQ(tweened, tweenBefore);
    EXPECT_EQ(frameTimes.back(), 0.0f);
    EXPECT_EQ(clock_.FrameCount(), 11) << "frames still run, for the pause panel";

    loop_.PostBack();
    loop_.RunFrame(0.05f);
    EXPECT_FLOAT_EQ(frameTimes.back(), 0.05f);
    EXPECT_GT(tweened, tweenBefore);
    // The carry of 0.01 s from before the pause was kept, so this frame holds three steps.
    EXPECT_EQ(fixedSteps, 5);
}

TEST_F(FrameLoopTest, HeadlessRunsFramesOfExactlyOneSixtieth) {
    int fixed = 0;
    Subscription sub = streams_.Subscribe(UpdateStream::FixedStep, [&] { ++fixed; });
    HeadlessRunner runner(loop_);
    runner.Run(60);
    EXPECT_EQ(clock_.FrameCount(), 60);
    EXPECT_EQ(clock_.DeltaTime(), 1.0f / 60.0f);
    EXPECT_NEAR(clock_.Time(), 1.0, 1e-5);
    // 60 frames make 1 s, which is 50 steps of 0.02 s.
    EXPECT_EQ(fixed, 50);

    EXPECT_EQ(runner.RunUntil(100, [&] { return clock_.FrameCount() == 65; }), 5);
}

TEST(FrameLoopDesktopTest, LongFramesAreClamped) {
    EXPECT_EQ(FrameLoop::ClampDesktopFrameTime(0.016f), 0.016f);
    EXPECT_EQ(FrameLoop::ClampDesktopFrameTime(0.1f), 0.1f);
    // Uncut, 2.5 s would owe 125 fixed steps in one frame; cut to 0.1 s it owes five.
    EXPECT_EQ(FrameLoop::ClampDesktopFrameTime(2.5f), 0.1f);
}

TEST_F(FrameLoopTest, AWarmFrameDoesNotAllocate) {
    int updates = 0;
    SubscriptionBag bag;
    for (UpdateStream s : {UpdateStream::FixedStep, UpdateStream::Frame, UpdateStream::Component,
                           UpdateStream::Late}) {
        bag.Add(streams_.Subscribe(s, [&] { ++updates; }));
    }
    bag.Add(loop_.OnPointerDown().Subscribe([&](PointerId, const Vec2&) { ++updates; }));
    float value = 0.0f;
    // Ten seconds outlast the 31 frames run here, so the tween stays active and its completion
    // falls outside the measurement.
    tweens_.FloatFromTo([&](float v) { value = v; }, 0.0f, 1.0f, 10.0f, Ease::OutCirc);
    loop_.PostPointerDown(Vec2(0.0f));
    loop_.RunFrame(1.0f / 60.0f);

    // The frame above lets buffers grow to size first. The counter covers the whole test program,
    // so an expectation or a string added inside the loop could break this test as well.
    const long before = test::AllocationCount();
    for (int i = 0; i < 30; ++i) {
        loop_.PostPointerDown(Vec2(1.0f));
        loop_.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_GT(value, 0.0f);
    // Frame, Component, Late and pointer updates give 30 each in the loop, and the warming frame
    // takes the total past 120.
    EXPECT_GT(updates, 30 * 4);
}

// A prop destroyed during a frame while its removal tween runs: the graph frees it at the end
// of the frame, and the tween must not touch it afterwards (the address sanitizer judges).
TEST_F(FrameLoopTest, NodeDestroyedMidFrameIsFreedWithoutItsTweenTouchingItAgain) {
    SceneGraph graph;
    loop_.SetEndOfFrame([&] { graph.FreeDestroyed(); });
    SceneNode* prop = graph.CreateNode("prop");
    Tween removal = tweens_.ScaleTo(*prop, Vec3(0.0f), 1.0f, Ease::InCirc);
    // Late runs after the tweens, so the tween has already scaled the prop in this frame; the node
    // is then freed at its end, with more frames to follow.
    Subscription destroyer = streams_.Subscribe(UpdateStream::Late, [&] {
        if (clock_.FrameCount() == 2)
            graph.Destroy(prop);
    });
    HeadlessRunner(loop_).Run(5);
    // Five frames are about 0.083 s of a 1 s tween, so it is inactive because its node went and
    // not because it finished.
    EXPECT_FALSE(removal.IsActive());
    EXPECT_EQ(graph.PendingFreeCount(), 0u);
}

}  // namespace
}  // namespace rr
