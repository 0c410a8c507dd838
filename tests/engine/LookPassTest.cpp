#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineCore.h"
#include "engine/MemoryKeyValueStore.h"
#include "engine/StderrLog.h"
#include "platform/AnimatorParams.h"
#include "platform/BodyPoseLook.h"
#include "platform/ParticleLook.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The engine as every front end builds it, with one zombie-like object: an animator on the
// root node and a posed body below it.
class LookPassTest : public ::testing::Test {
  protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            engine_.loop.RunFrame(kFrame);
    }
    float BodyTilt() const { return std::abs(glm::eulerAngles(body_->LocalRotation()).x); }

    MemoryKeyValueStore store_;
    StderrLog log_;
    EngineCore engine_{store_, log_, 1};
    SceneNode* zombie_ = engine_.scene.CreateNode("anything");
    AnimatorParams& animator_ = zombie_->Add<AnimatorParams>();
    SceneNode* body_ = engine_.scene.CreateNode("any name", zombie_);
    BodyPoseLook& pose_ = body_->Add<BodyPoseLook>();
};

TEST_F(LookPassTest, TheFrameLoopAdvancesTheClocksOfShownEffectsAndAnimatorsOnly) {
    SceneNode* shown = engine_.scene.CreateNode("shown");
    ParticleLook& burst = shown->Add<ParticleLook>("hit", 0.5f);
    SceneNode* hidden = engine_.scene.CreateNode("hidden");
    hidden->SetActive(false);
    ParticleLook& hiddenBurst = hidden->Add<ParticleLook>("hit");
    AnimatorParams& hiddenAnimator = hidden->Add<AnimatorParams>();
    burst.Play();
    hiddenBurst.Play();

    // The late stream still sees last frame's clocks; the drawing sees this frame's.
    float seenLate = -1.0f;
    float seenDrawn = -1.0f;
    Subscription late =
        engine_.streams.Subscribe(UpdateStream::Late, [&] { seenLate = burst.TimeSincePlay(); });
    engine_.loop.SetRender([&] { seenDrawn = burst.TimeSincePlay(); });
    Run(1);
    EXPECT_EQ(seenLate, 0.0f);
    EXPECT_FLOAT_EQ(seenDrawn, kFrame);
    engine_.loop.SetRender({});

    Run(29);
    EXPECT_NEAR(burst.TimeSincePlay(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator_.TimeInState(), 0.5f, 1e-4f);
    Run(1);
    EXPECT_FALSE(burst.IsPlaying()) << "an effect with a duration stops by itself";
    EXPECT_EQ(hiddenBurst.TimeSincePlay(), 0.0f);
    EXPECT_TRUE(hiddenBurst.IsPlaying());
    EXPECT_EQ(hiddenAnimator.TimeInState(), 0.0f);
}

TEST_F(LookPassTest, ABodyWalksFallsAndSinksByItsAnimatorWhateverItsNodesAreCalled) {
    animator_.Play("Walk");
    Run(1);
    const Vec3 first = body_->LocalPosition();
    Run(7);
    EXPECT_NE(body_->LocalPosition(), first) << "a walking body bobs";
    EXPECT_EQ(body_->LocalScale(), Vec3(1.0f));

    animator_.SetBool("IsAttacking", true);
    Run(1);
    EXPECT_GT(glm::degrees(BodyTilt()), 7.0f) << "a striking body leans in";

    animator_.Play("Die");
    Run(27);  // the fall's 0.45 s
    EXPECT_NEAR(glm::degrees(BodyTilt()), 85.0f, 0.5f);
    EXPECT_EQ(body_->LocalScale(), Vec3(1.0f));
    Run(70);  // lying a moment, then sinking
    EXPECT_EQ(body_->LocalScale(), Vec3(0.0f)) << "a sunk body is gone";

    // A zombie out of its pool again stands up at once.
    animator_.Play("Walk");
    animator_.SetBool("IsAttacking", false);
    Run(1);
    EXPECT_EQ(body_->LocalScale(), Vec3(1.0f));
    EXPECT_LT(glm::degrees(BodyTilt()), 10.0f);
}

// The pass does not depend on which was marked first: a body marked before its parent got its
// animator is posed from that animator's clock of the same frame, like the fixture's.
TEST_F(LookPassTest, ABodyIsPosedFromThisFramesClockWhicheverWasMarkedFirst) {
    SceneNode* other = engine_.scene.CreateNode("other");
    SceneNode* otherBody = engine_.scene.CreateNode("other body", other);
    otherBody->Add<BodyPoseLook>();
    AnimatorParams& otherAnimator = other->Add<AnimatorParams>();
    for (AnimatorParams* a : {&animator_, &otherAnimator}) {
        a->SetFloat("WalkId", 1.0f);
        a->Play("Walk");
    }
    for (int frame = 0; frame < 5; ++frame) {
        Run(1);
        EXPECT_EQ(otherBody->LocalPosition(), body_->LocalPosition()) << "frame " << frame;
        EXPECT_EQ(otherBody->LocalRotation(), body_->LocalRotation()) << "frame " << frame;
    }
}

TEST_F(LookPassTest, AnUnmarkedChildOfAnAnimatorIsLeftAlone) {
    SceneNode* prop = engine_.scene.CreateNode("Body", zombie_);
    prop->SetLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
    animator_.Play("Die");
    Run(120);
    EXPECT_EQ(prop->LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(prop->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(prop->LocalRotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace rr
