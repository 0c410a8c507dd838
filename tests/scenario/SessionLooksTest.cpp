#include <gtest/gtest.h>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "platform/AnimatorParams.h"
#include "platform/BodyPoseLook.h"
#include "support/GameRig.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

// The body node of a zombie: the child its template marked to be posed.
SceneNode* PosedBody(IEnemy& zombie) {
    for (SceneNode* child : zombie.transform()->Children()) {
        if (child->Get<BodyPoseLook>() != nullptr)
            return child;
    }
    return nullptr;
}

// The headless session runs the same looks pass as the window: zombies walk in play, and one
// that was killed falls and is gone.
TEST(SessionLooksTest, HeadlessZombiesWalkWhileInPlayAndFallWhenKilled) {
    MemoryKeyValueStore store;
    GameRig rig(store, ShippedDesignerData(), 3);
    rig.Start();
    rig.play().inputController->SetIsPressed(true);
    IEnemyController& enemies = *rig.play().enemyContainer->enemyController;
    for (int i = 0; i < 60 * 60 && enemies.enemies().empty(); ++i)
        rig.RunFrames(1);
    ASSERT_FALSE(enemies.enemies().empty()) << "no zombie came in a minute";

    IEnemy& zombie = *enemies.enemies().front();
    SceneNode* body = PosedBody(zombie);
    ASSERT_NE(body, nullptr);
    AnimatorParams& animator = *zombie.transform()->Get<AnimatorParams>();
    rig.RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    const float walked = animator.TimeInState();
    const Quat before = body->LocalRotation();
    rig.RunFrames(7);
    EXPECT_FLOAT_EQ(animator.TimeInState(), walked + 7.0f / 60.0f);
    EXPECT_NE(body->LocalRotation(), before) << "the body does not sway";

    zombie.Die();
    EXPECT_EQ(animator.CurrentState(), "Die");
    rig.RunFrames(120);
    EXPECT_EQ(body->LocalScale(), Vec3(0.0f)) << "the killed zombie's body is still shown";
}

}  // namespace
}  // namespace rr
