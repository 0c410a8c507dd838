/*
 * Exercises the plain state objects that stand for what is drawn: material slots, a mesh shared
 * until changed, a particle effect and animator parameters. None of the tests needs a renderer.
 * Time moves forward just when Advance is called, so playing and state times can be checked with
 * fixed steps.
 */
#include <gtest/gtest.h>

#include "platform/AnimatorParams.h"
#include "platform/MeshHolder.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"

namespace rr {
namespace {

// Three slots have indices 0 to 2. Index 3 is refused on writing and reads as a default Color, so
// callers need no bounds check of their own.
TEST(LooksTest, MeshLookColoursOnlySlotsThatExist) {
    MeshLook look("carriage", 3);
    EXPECT_TRUE(look.SetColor(2, Color(1, 0, 0)));
    EXPECT_FALSE(look.SetColor(3, Color(0, 1, 0)));
    EXPECT_EQ(look.SlotCount(), 3u);
    EXPECT_EQ(look.GetColor(2), Color(1, 0, 0));
    EXPECT_EQ(look.GetColor(3), Color());
    look.SetAllMaterials("dead");
    EXPECT_EQ(look.slots[0].material, "dead");
    EXPECT_FALSE(look.SetMaterial(5, "x"));
}

TEST(LooksTest, MeshHolderCopiesTheSharedMeshOnceAndLeavesItUntouched) {
    auto shared = std::make_shared<MeshData>();
    shared->positions = {{0, 0, 0}, {1, 0, 0}};
    MeshHolder holder(shared);
    EXPECT_EQ(holder.DrawnMesh(), shared.get());
    // The first call makes the private copy and later calls return the same pointer, so edits
    // collect in one mesh. From then on the holder draws the copy.
    MeshData* own = holder.OwnMesh();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(holder.OwnMesh(), own);
    own->colors.assign(2, Color(0, 0, 0, 1));
    EXPECT_TRUE(shared->colors.empty());
    EXPECT_EQ(holder.DrawnMesh(), own);
    // With no shared mesh there is nothing to copy, so callers must be ready for null.
    EXPECT_EQ(MeshHolder().OwnMesh(), nullptr);
}

TEST(LooksTest, ParticleLookCountsPlaysAndStopsAfterItsDuration) {
    ParticleLook effect("hit", 0.5f);
    effect.Play();
    effect.Advance(0.3f);
    EXPECT_TRUE(effect.IsPlaying());
    // Playing again while active counts as another play and restarts the clock.
    effect.Play();
    EXPECT_EQ(effect.PlayCount(), 2);
    EXPECT_FLOAT_EQ(effect.TimeSincePlay(), 0.0f);
    // Reaching the duration exactly already ends the effect.
    effect.Advance(0.5f);
    EXPECT_FALSE(effect.IsPlaying());

    // Without a duration the effect runs until Stop is called.
    ParticleLook endless("smoke");
    endless.Play();
    endless.Advance(100.0f);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Stop();
    EXPECT_FALSE(endless.IsPlaying());
}

TEST(LooksTest, AnimatorKeepsParametersPerKindAndRestartsStates) {
    AnimatorParams animator;
    EXPECT_FLOAT_EQ(animator.GetFloat("WalkId"), 0.0f);
    // Reading an unset parameter returns zero without creating it.
    EXPECT_FALSE(animator.HasFloat("WalkId"));
    animator.SetFloat("WalkId", 2.0f);
    animator.SetFloat("WalkId", 3.0f);
    animator.SetBool("IsAttacking", true);
    animator.SetInteger("Level", 4);
    EXPECT_FLOAT_EQ(animator.GetFloat("WalkId"), 3.0f);
    EXPECT_TRUE(animator.GetBool("IsAttacking"));
    EXPECT_EQ(animator.GetInteger("Level"), 4);
    // A name set as one kind is not another kind's parameter.
    EXPECT_FALSE(animator.HasBool("WalkId"));
    EXPECT_EQ(animator.GetInteger("IsAttacking"), 0);

    EXPECT_EQ(animator.CurrentState(), "");
    animator.Play("Walk");
    animator.Advance(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(animator.TimeInState(), 0.25f);
    // Playing the current state again restarts it from zero.
    animator.Play("Walk");
    EXPECT_FLOAT_EQ(animator.TimeInState(), 0.0f);
}

}  // namespace
}  // namespace rr
