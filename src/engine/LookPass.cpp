#include "engine/LookPass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/AnimatorParams.h"
#include "platform/BodyPoseLook.h"
#include "platform/ParticleLook.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

constexpr std::string_view kDying = "Die";
constexpr float kFallSeconds = 0.45f;
constexpr float kLieSeconds = 0.6f;
constexpr float kSinkSeconds = 0.5f;

}  // namespace

LookPass::LookPass(SceneGraph& graph)
    : looks_(graph, &LookPass::HasLook,
             {ComponentTypeOf<ParticleLook>(), ComponentTypeOf<AnimatorParams>(),
              ComponentTypeOf<BodyPoseLook>()}) {}

bool LookPass::HasLook(const SceneNode& node) {
    return node.Get<ParticleLook>() != nullptr || node.Get<AnimatorParams>() != nullptr ||
           node.Get<BodyPoseLook>() != nullptr;
}

void LookPass::Run(float deltaTime) {
    // A parent is visited before its children, so a body is posed from its animator's clock
    // of this frame.
    looks_.ForEachActive([deltaTime](SceneNode& node) {
        if (ParticleLook* particles = node.Get<ParticleLook>())
            particles->Advance(deltaTime);
        if (AnimatorParams* animator = node.Get<AnimatorParams>())
            animator->Advance(deltaTime);
        if (node.Get<BodyPoseLook>() != nullptr && node.Parent() != nullptr) {
            if (const AnimatorParams* animator = node.Parent()->Get<AnimatorParams>())
                PoseBody(node, *animator);
        }
    });
}

void LookPass::PoseBody(SceneNode& body, const AnimatorParams& animator) {
    const float t = animator.TimeInState();
    if (animator.CurrentState() == kDying) {
        const float fall = std::min(1.0f, t / kFallSeconds);
        const float eased = 1.0f - (1.0f - fall) * (1.0f - fall);
        const float sink = std::clamp((t - kFallSeconds - kLieSeconds) / kSinkSeconds, 0.0f, 1.0f);
        body.SetLocalRotation(Rotation::Euler(-85.0f * eased, 0.0f, 0.0f));
        body.SetLocalPosition(Vec3(0.0f, 0.12f * eased - 0.6f * sink, -0.1f * eased));
        body.SetLocalScale(Vec3(sink >= 1.0f ? 0.0f : 1.0f));
        return;
    }
    // Each walk variant has its own pace and starts at its own point of the stride, and every
    // zombie's clock starts at its spawn, so a crowd does not march in step.
    const float walkId = animator.GetFloat("WalkId");
    const float pace = 7.0f + 2.0f * walkId;
    const float phase = t * pace + walkId * 1.7f;
    if (animator.GetBool("IsAttacking")) {
        const float swing = 0.5f + 0.5f * std::sin(phase * 1.4f);
        const float lean = 8.0f + 10.0f * swing * (1.0f + animator.GetFloat("AttackId"));
        body.SetLocalRotation(Rotation::Euler(lean, 0.0f, 0.0f));
        body.SetLocalPosition(Vec3(0.0f, 0.0f, 0.08f * swing));
    } else {
        const float bob = std::abs(std::sin(phase));
        body.SetLocalRotation(Rotation::Euler(6.0f, 0.0f, 7.0f * std::sin(phase)));
        body.SetLocalPosition(Vec3(0.0f, 0.07f * bob, 0.0f));
    }
    body.SetLocalScale(Vec3(1.0f));
}

}  // namespace rr
