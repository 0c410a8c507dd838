#include "engine/LookPass.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/Vec.h"

namespace rr {
namespace {

constexpr std::string_view kDying = "Die";
constexpr float kFallSeconds = 0.45f;
constexpr float kLieSeconds = 0.6f;
constexpr float kSinkSeconds = 0.5f;

// The turns of a pose are about x and z only; built from their own axes they are the same
// quaternions as the Euler angles with a zero turn about y, without that third turn's cost.
Quat AboutX(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(1.0f, 0.0f, 0.0f));
}
Quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f));
}
const Quat kWalkLean = AboutX(6.0f);

// A body's scale changes only when it has sunk away or stands up again, so it is set only then.
void SetPoseScale(SceneNode& body, float scale) {
    if (body.LocalScale() != Vec3(scale))
        body.SetLocalScale(Vec3(scale));
}

}  // namespace

LookPass::LookPass(SceneGraph& graph) : particles_(graph), animators_(graph), bodies_(graph) {}

void LookPass::Run(float deltaTime) {
    particles_.ForEachActive(
        [deltaTime](SceneNode&, ParticleLook& particles) { particles.Advance(deltaTime); });
    animators_.ForEachActive(
        [deltaTime](SceneNode&, AnimatorParams& animator) { animator.Advance(deltaTime); });
    // Every clock has been advanced first, so a body is posed from its animator's clock of this
    // frame.
    bodies_.ForEachActive([](SceneNode& body, BodyPoseLook&) {
        if (body.Parent() != nullptr) {
            if (const AnimatorParams* animator = body.Parent()->Get<AnimatorParams>())
                PoseBody(body, *animator);
        }
    });
}

void LookPass::PoseBody(SceneNode& body, const AnimatorParams& animator) {
    const float t = animator.TimeInState();
    if (animator.CurrentState() == kDying) {
        const float fall = std::min(1.0f, t / kFallSeconds);
        const float eased = 1.0f - (1.0f - fall) * (1.0f - fall);
        const float sink = std::clamp((t - kFallSeconds - kLieSeconds) / kSinkSeconds, 0.0f, 1.0f);
        body.SetLocalPose(Vec3(0.0f, 0.12f * eased - 0.6f * sink, -0.1f * eased),
                          AboutX(-85.0f * eased));
        SetPoseScale(body, sink >= 1.0f ? 0.0f : 1.0f);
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
        body.SetLocalPose(Vec3(0.0f, 0.0f, 0.08f * swing), AboutX(lean));
    } else {
        const float sway = std::sin(phase);
        const float bob = std::abs(sway);
        body.SetLocalPose(Vec3(0.0f, 0.07f * bob, 0.0f), kWalkLean * AboutZ(7.0f * sway));
    }
    SetPoseScale(body, 1.0f);
}

}  // namespace rr
