/*
 * Drives tweens by hand with fixed time steps and checks the values they write, when they end and
 * how often they call back. Values change only when a tween is created, updated or killed with
 * completion, so each test sets up its tweens, runs a few frames and reads the node's scale or a
 * float. Sequences take over the timing of the tweens given to them. For tweens on graph nodes the
 * order matters: destroy the node, release its tweens, then free it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneGraph.h"
#include "engine/TweenService.h"

namespace rr {
namespace {

class TweenServiceTest : public ::testing::Test {
  protected:
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i)
            tweens_.Update(dt);
    }

    TweenService tweens_;
    SceneNode node_{"node"};
    // Starts outside the 0 to 1 range the tweens use, so a value that was not written can be told
    // from a start value.
    float value_ = -1.0f;
    std::function<void(float)> setValue_ = [this](float v) { value_ = v; };
};

TEST_F(TweenServiceTest, ScaleFromZeroReachesTheTargetExactlyAtTheDuration) {
    struct Case {
        float dt;
        int frames;
    };
    // Both cases add up to 0.3 seconds, but the sum of 18 float steps carries rounding error. The
    // tween must still end on the last frame, not one early or late.
    for (const Case c : {Case{0.1f, 3}, Case{1.0f / 60.0f, 18}}) {
        SCOPED_TRACE(c.frames);
        int completed = 0;
        Tween tween =
            tweens_.ScaleFromTo(node_, Vec3(0.0f), Vec3(2.0f, 1.0f, 0.5f), 0.3f, Ease::OutCirc);
        tween.OnComplete([&] { ++completed; });
        // No update has run yet: the start value is written on creation, so the node is not drawn
        // at its old scale first.
        EXPECT_EQ(node_.LocalScale(), Vec3(0.0f));

        Frames(c.frames - 1, c.dt);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_LT(node_.LocalScale().x, 2.0f);
        EXPECT_EQ(completed, 0);

        Frames(1, c.dt);
        // Compared exactly, so the last step has to write the target itself and not an eased value
        // close to it.
        EXPECT_EQ(node_.LocalScale(), Vec3(2.0f, 1.0f, 0.5f));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());

        Frames(3, c.dt);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(tweens_.ActiveCount(), 0u);
    }
}

TEST_F(TweenServiceTest, KillWithoutCompletingLeavesTheValueAndSkipsTheCallback) {
    int completed = 0;
    Tween tween = tweens_.FloatFromTo(setValue_, 0.0f, 1.0f, 1.0f, Ease::Linear);
    tween.OnComplete([&] { ++completed; });
    EXPECT_EQ(value_, 0.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);

    tween.Kill(false);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // Already gone: nothing happens.
    EXPECT_EQ(completed, 0);

    // A handle not tied to any tween accepts the same calls and reports itself as inactive.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenServiceTest, KillCompletingJumpsToTheEndAndCallsBackOnce) {
    int completed = 0;
    Tween tween = tweens_.ScaleTo(node_, Vec3(3.0f), 1.0f, Ease::InOutSine);
    tween.OnComplete([&] { ++completed; });
    // No frame has run, so the jump to the end also works for a tween that has not moved yet.
    tween.Kill(true);
    tween.Kill(true);
    EXPECT_EQ(node_.LocalScale(), Vec3(3.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenServiceTest, SequenceAppendRunsAfterAndJoinRunsTogether) {
    float fade = -1.0f;
    std::vector<std::string> done;
    TweenSequence sequence = tweens_.CreateSequence();
    Tween grow = tweens_.ScaleFromTo(node_, Vec3(0.0f), Vec3(1.0f), 0.2f, Ease::Linear);
    Tween fadeIn = tweens_.FloatFromTo([&](float v) { fade = v; }, 0.0f, 1.0f, 0.4f, Ease::Linear);
    // From the scale the node has when the shrink starts, that is after the growth.
    Tween shrink = tweens_.ScaleTo(node_, Vec3(0.5f), 0.2f, Ease::Linear);
    grow.OnComplete([&] { done.push_back("grow"); });
    shrink.OnComplete([&] { done.push_back("shrink"); });
    // grow runs from 0 to 0.2 and fadeIn from 0 to 0.4. shrink waits for the longer of the two, so
    // it runs from 0.4 to 0.6 and the whole takes six frames of 0.1.
    sequence.Append(grow).Join(fadeIn).Append(shrink);
    sequence.OnComplete([&] { done.push_back("sequence"); });

    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(node_.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(fade, 0.25f);
    Frames(1, 0.1f);
    EXPECT_EQ(node_.LocalScale().x, 1.0f);
    EXPECT_EQ(done, (std::vector<std::string>{"grow"}));
    Frames(2, 0.1f);
    EXPECT_EQ(fade, 1.0f);
    EXPECT_EQ(node_.LocalScale().x, 1.0f);  // the shrink waits for the fade it was appended after
    // Halfway from 1 to 0.5 is 0.75. Had shrink taken its start when it was created, while the
    // scale was still 0, this would be 0.25.
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(node_.LocalScale().x, 0.75f);
    Frames(1, 0.1f);
    EXPECT_EQ(node_.LocalScale().x, 0.5f);
    // The last member calls back before the sequence does, though both end in the same frame.
    EXPECT_EQ(done, (std::vector<std::string>{"grow", "shrink", "sequence"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(shrink.IsActive());
    EXPECT_EQ(tweens_.ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, KilledSequenceStopsItsMembersWhereTheyStand) {
    int completed = 0;
    TweenSequence sequence = tweens_.CreateSequence();
    Tween fade = tweens_.FloatFromTo(setValue_, 0.0f, 1.0f, 0.4f, Ease::Linear);
    fade.OnComplete([&] { ++completed; });
    sequence.Join(fade).Join(
        tweens_.ScaleFromTo(node_, Vec3(0.0f), Vec3(1.0f), 0.4f, Ease::Linear));
    Frames(1, 0.1f);
    sequence.Kill(false);
    // Five more frames would have finished both members, so values still at 0.1 / 0.4 = 0.25 show
    // that they stopped.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    EXPECT_FLOAT_EQ(node_.LocalScale().x, 0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenServiceTest, EmptySequenceDisposesOfItselfAndStaysSafeToKill) {
    TweenSequence sequence = tweens_.CreateSequence();
    EXPECT_TRUE(sequence.IsActive());
    // With no members there is nothing to wait for, so the first update ends the sequence; one
    // that is to be filled must get its tweens before then.
    Frames(1, 0.1f);
    EXPECT_FALSE(sequence.IsActive());
    sequence.Kill(false);
    sequence.Append(tweens_.FloatFromTo(setValue_, 0.0f, 1.0f, 1.0f, Ease::Linear));
    EXPECT_EQ(tweens_.ActiveCount(), 1u);  // the refused tween runs on its own
}

// Completion callbacks start and kill tweens, as a prop that is removed with an animation
// and a panel that restarts its own animation do.
TEST_F(TweenServiceTest, CompletionCallbacksMayStartAndKillTweens) {
    Tween first = tweens_.ScaleFromTo(node_, Vec3(0.0f), Vec3(1.0f), 0.1f, Ease::Linear);
    Tween other = tweens_.FloatFromTo(setValue_, 0.0f, 1.0f, 1.0f, Ease::Linear);
    Tween chained;
    float chainedValue = -1.0f;
    first.OnComplete([&] {
        other.Kill(false);
        // Kills the tween whose callback is running. This must do nothing, or the callback would
        // call itself again.
        first.Kill(true);
        chained =
            tweens_.FloatFromTo([&](float v) { chainedValue = v; }, 5.0f, 6.0f, 0.1f, Ease::Linear);
    });
    Frames(1, 0.1f);
    EXPECT_FALSE(other.IsActive());
    // Both tweens get the same update, so the kill has to take effect in the middle of it; a full
    // step would have left 0.1 here.
    EXPECT_EQ(value_, 0.0f);        // the killed tween was not moved after its kill
    EXPECT_EQ(chainedValue, 5.0f);  // the new tween first moves on the next update
    Frames(1, 0.1f);
    EXPECT_EQ(chainedValue, 6.0f);
}

TEST_F(TweenServiceTest, TweenOfADestroyedNodeStopsBeforeTheNodeIsFreed) {
    SceneGraph graph;
    SceneNode* prop = graph.CreateNode("prop");
    int completed = 0;
    Tween tween = tweens_.ScaleTo(*prop, Vec3(0.0f), 0.5f, Ease::InCirc);
    tween.OnComplete([&] { ++completed; });
    Frames(1, 0.1f);
    graph.Destroy(prop);
    // Has to come between Destroy and FreeDestroyed: a tween left running would write its scale
    // into freed memory on the next update.
    tweens_.ReleaseDestroyedTargets();
    graph.FreeDestroyed();
    // One second in all, well past the tween's 0.5, so a tween still alive would have completed
    // and called back.
    Frames(10, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace rr
