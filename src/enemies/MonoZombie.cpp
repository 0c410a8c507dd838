#include "enemies/MonoZombie.h"

#include "platform/AnimatorParams.h"
#include "platform/MeshLook.h"
#include "platform/PhysicsBody.h"
#include "platform/Random.h"
#include "platform/SceneNode.h"

namespace rr {

namespace {
// The animator state of a zombie in play; the engine poses its body by it.
constexpr const char* kWalking = "Walk";
}  // namespace

MonoZombie::MonoZombie(SceneNode* node, AnimatorParams* animator, PhysicsBody* rb, MeshLook* mr,
                       MonoZombieSettings settings, Random& random)
    : animator(animator),
      rb(rb),
      mr(mr),
      deadMaterial(std::move(settings.deadMaterial)),
      minBossScale(settings.minBossScale),
      maxBossScale(settings.maxBossScale),
      node_(node),
      random_(random) {}

void MonoZombie::SetData(const EnemyVisualData& visualData, float walkAnim, bool isBoss) {
    // The draws happen whether or not a look is missing, so a run repeats with any template.
    const float attack = static_cast<float>(random_.Range(0, 3)) * 0.5f;
    if (animator) {
        animator->SetFloat("WalkId", walkAnim);
        animator->SetFloat("DieId", walkAnim);
        animator->SetFloat("AttackId", attack);
        // A pooled zombie comes back to life: its body walks again, from the stride's start.
        animator->Play(kWalking);
    }
    if (mr)
        mr->SetColor(0, visualData.color);
    if (rb)
        rb->isKinematic = false;
    const float s = isBoss ? random_.Range(minBossScale, maxBossScale) : visualData.scale;
    if (node_)
        node_->SetLocalScale(Vec3(s, s, s));
}

void MonoZombie::OnDie() {
    if (mr)
        mr->SetAllMaterials(deadMaterial);
}

}  // namespace rr
