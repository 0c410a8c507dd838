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
            engine.loop.RunFrame(kFrame);
    }
    float BodyTilt() const { return std::abs(glm::eulerAngles(body->LocalRotation()).x); }

    MemoryKeyValueStore store;
    StderrLog log;
    EngineCore engine{store, log, 1};
    SceneNode* zombie = engine.scene.CreateNode("anything");
    AnimatorParams& animator = zombie->Add<AnimatorParams>();
    SceneNode* body = engine.scene.CreateNode("any name", zombie);
    BodyPoseLook& pose = body->Add<BodyPoseLook>();
};

TEST_F(LookPassTest, TheFrameLoopAdvancesTheClocksOfShownEffectsAndAnimatorsOnly) {
    SceneNode* shown = engine.scene.CreateNode("shown");
    ParticleLook& burst = shown->Add<ParticleLook>("hit", 0.5f);
    SceneNode* hidden = engine.scene.CreateNode("hidden");
    hidden->SetActive(false);
    ParticleLook& hiddenBurst = hidden->Add<ParticleLook>("hit");
    AnimatorParams& hiddenAnimator = hidden->Add<AnimatorParams>();
    burst.Play();
    hiddenBurst.Play();

    // The late stream still sees last frame's clocks; the drawing sees this frame's.
    float seenLate = -1.0f;
    float seenDrawn = -1.0f;
    Subscription late =
        engine.streams.Subscribe(UpdateStream::Late, [&] { seenLate = burst.TimeSincePlay(); });
    engine.loop.SetRender([&] { seenDrawn = burst.TimeSincePlay(); });
    Run(1);
    EXPECT_EQ(seenLate, 0.0f);
    EXPECT_FLOAT_EQ(seenDrawn, kFrame);
    engine.loop.SetRender({});

    Run(29);
    EXPECT_NEAR(burst.TimeSincePlay(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator.TimeInState(), 0.5f, 1e-4f);
    Run(1);
    EXPECT_FALSE(burst.IsPlaying()) << "an effect with a duration stops by itself";
    EXPECT_EQ(hiddenBurst.TimeSincePlay(), 0.0f);
    EXPECT_TRUE(hiddenBurst.IsPlaying());
    EXPECT_EQ(hiddenAnimator.TimeInState(), 0.0f);
}

TEST_F(LookPassTest, ABodyWalksFallsAndSinksByItsAnimatorWhateverItsNodesAreCalled) {
    animator.Play("Walk");
    Run(1);
    const Vec3 first = body->LocalPosition();
    Run(7);
    EXPECT_NE(body->LocalPosition(), first) << "a walking body bobs";
    EXPECT_EQ(body->LocalScale(), Vec3(1.0f));

    animator.SetBool("IsAttacking", true);
    Run(1);
    EXPECT_GT(glm::degrees(BodyTilt()), 7.0f) << "a striking body leans in";

    animator.Play("Die");
    Run(27);  // the fall's 0.45 s
    EXPECT_NEAR(glm::degrees(BodyTilt()), 85.0f, 0.5f);
    EXPECT_EQ(body->LocalScale(), Vec3(1.0f));
    Run(70);  // lying a moment, then sinking
    EXPECT_EQ(body->LocalScale(), Vec3(0.0f)) << "a sunk body is gone";

    // A zombie out of its pool again stands up at once.
    animator.Play("Walk");
    animator.SetBool("IsAttacking", false);
    Run(1);
    EXPECT_EQ(body->LocalScale(), Vec3(1.0f));
    EXPECT_LT(glm::degrees(BodyTilt()), 10.0f);
}

// The pass does not depend on which was marked first: a body marked before its parent got its
// animator is posed from that animator's clock of the same frame, like the fixture's.
TEST_F(LookPassTest, ABodyIsPosedFromThisFramesClockWhicheverWasMarkedFirst) {
    SceneNode* other = engine.scene.CreateNode("other");
    SceneNode* otherBody = engine.scene.CreateNode("other body", other);
    otherBody->Add<BodyPoseLook>();
    AnimatorParams& otherAnimator = other->Add<AnimatorParams>();
    for (AnimatorParams* a : {&animator, &otherAnimator}) {
        a->SetFloat("WalkId", 1.0f);
        a->Play("Walk");
    }
    for (int frame = 0; frame < 5; ++frame) {
        Run(1);
        EXPECT_EQ(otherBody->LocalPosition(), body->LocalPosition()) << "frame " << frame;
        EXPECT_EQ(otherBody->LocalRotation(), body->LocalRotation()) << "frame " << frame;
    }
}

TEST_F(LookPassTest, AnUnmarkedChildOfAnAnimatorIsLeftAlone) {
    SceneNode* prop = engine.scene.CreateNode("Body", zombie);
    prop->SetLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
    animator.Play("Die");
    Run(120);
    EXPECT_EQ(prop->LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(prop->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(prop->LocalRotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace rr
