/*
 * Turns animator states and clocks into poses of plain scene nodes, once per frame. Update moves
 * the shared clock and sends each active node through Visit, which advances the node's own clocks
 * first, so that PoseZombie works from this frame's time. Each pose is computed afresh from those
 * clocks instead of being added to the last one, so no error builds up.
 */
#include "main/LookAnimator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/AnimatorParams.h"
#include "platform/ParticleLook.h"
#include "platform/PictureLook.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

constexpr std::string_view kZombie = "Zombie";
constexpr std::string_view kZombieBody = "Body";
constexpr std::string_view kTrackPictureHolder = "spriteContainer";
constexpr std::string_view kInvertedPicture = "invertedImage";
// The state the pass plays on a zombie that went back to its pool, to time its fall.
constexpr std::string_view kDying = "Die";
constexpr std::string_view kWalking = "Walk";
constexpr float kFallSeconds = 0.45f;
constexpr float kLieSeconds = 0.6f;
constexpr float kSinkSeconds = 0.5f;

}  // namespace

void LookAnimator::Update(float deltaTime) {
    time_ += deltaTime;
    graph_.ForEachActive([this, deltaTime](SceneNode& node) { Visit(node, deltaTime); });
}

void LookAnimator::Visit(SceneNode& node, float deltaTime) {
    if (ParticleLook* particles = node.Get<ParticleLook>())
        particles->Advance(deltaTime);
    if (AnimatorParams* animator = node.Get<AnimatorParams>()) {
        animator->Advance(deltaTime);
        if (node.Name() == kZombie)
            PoseZombie(node, *animator);
    }
    if (PictureLook* picture = node.Get<PictureLook>()) {
        // The track itself is part of the piece's mesh; its flat picture would stand upright.
        if (node.Name() == kTrackPictureHolder) {
            picture->shown = false;
        } else if (node.Name() == kInvertedPicture && node.LocalPosition().y == 0.0f) {
            // Lifting the picture to 0.16 makes the height test above fail from then on, so it is
            // laid down once, unless something puts it back at height 0.
            node.SetLocalRotation(Rotation::Euler(90.0f, 0.0f, 0.0f));
            node.SetLocalPosition(Vec3(0.0f, 0.16f, 0.0f));
            node.SetLocalScale(Vec3(0.7f));
        }
    }
}

void LookAnimator::PoseZombie(SceneNode& zombie, AnimatorParams& animator) const {
    SceneNode* body = nullptr;
    for (SceneNode* child : zombie.Children()) {
        if (child->Name() == kZombieBody) {
            body = child;
            break;
        }
    }
    // Without a body child the animator's state is left alone too.
    if (body == nullptr)
        return;
    // A zombie in play hangs from the scene's root; a killed one goes back under its pool.
    const bool inPlay = zombie.Parent() == graph_.Root() || zombie.Parent() == nullptr;
    if (!inPlay && animator.CurrentState() != kDying)
        animator.Play(kDying);
    else if (inPlay && animator.CurrentState() != kWalking)
        animator.Play(kWalking);

    if (!inPlay) {
        const float t = animator.TimeInState();
        const float fall = std::min(1.0f, t / kFallSeconds);
        // The fall starts fast and slows down: halfway through, 0.5 becomes 0.75, a tilt of about
        // -64 degrees.
        const float eased = 1.0f - (1.0f - fall) * (1.0f - fall);
        // Sinking starts 1.05 s after death and ends at 1.55 s, when the scale of zero below hides
        // the body. At 1.3 s sink is 0.5, so the height is 0.12 - 0.3 = -0.18.
        const float sink = std::clamp((t - kFallSeconds - kLieSeconds) / kSinkSeconds, 0.0f, 1.0f);
        body->SetLocalRotation(Rotation::Euler(-85.0f * eased, 0.0f, 0.0f));
        body->SetLocalPosition(Vec3(0.0f, 0.12f * eased - 0.6f * sink, -0.1f * eased));
        body->SetLocalScale(Vec3(sink >= 1.0f ? 0.0f : 1.0f));
        return;
    }
    // Each walk variant has its own pace, so a crowd does not march in step.
    const float walkId = animator.GetFloat("WalkId");
    const float pace = 7.0f + 2.0f * walkId;
    // The node's address adds a fixed offset of 0 to 96, so zombies with the same walkId can still
    // be out of step.
    const float phase = time_ * pace + walkId * 1.7f +
                        static_cast<float>(reinterpret_cast<std::uintptr_t>(&zombie) % 97u);
    if (animator.GetBool("IsAttacking")) {
        const float swing = 0.5f + 0.5f * std::sin(phase * 1.4f);
        // With an AttackId of 0 the lean swings between 8 and 18 degrees, with 1 between 8 and 28.
        const float lean = 8.0f + 10.0f * swing * (1.0f + animator.GetFloat("AttackId"));
        body->SetLocalRotation(Rotation::Euler(lean, 0.0f, 0.0f));
        body->SetLocalPosition(Vec3(0.0f, 0.0f, 0.08f * swing));
    } else {
        const float bob = std::abs(std::sin(phase));
        body->SetLocalRotation(Rotation::Euler(6.0f, 0.0f, 7.0f * std::sin(phase)));
        body->SetLocalPosition(Vec3(0.0f, 0.07f * bob, 0.0f));
    }
    // A zombie taken from the pool again may still have the zero scale its sinking left.
    body->SetLocalScale(Vec3(1.0f));
}

}  // namespace rr
