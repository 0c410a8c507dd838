#include "rails/BaseRail.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/ITweenService.h"
#include "platform/Rotation.h"
#include "platform/SceneNode.h"

namespace rr {

namespace {

// The length of the appear animation in seconds.
constexpr float kAppearDuration = 0.3f;

// The curve is shared with every tween made from it, so that a tween still running when
// the piece is gone never reads a freed curve.
TweenEase EaseOf(const Curve& curve) {
    auto shared = std::make_shared<const Curve>(curve);
    return TweenEase([shared](float t) { return shared->Evaluate(t); });
}

}  // namespace

BaseRail::BaseRail(RailType railType, SceneNode& node, SceneNode& spriteContainer,
                   SceneNode& wallContainer, Curve animCurve, ITweenService& tweens)
    : railType_(railType),
      node_(&node),
      spriteContainer_(&spriteContainer),
      wallContainer_(&wallContainer),
      startScale_(node.LocalScale()),
      animCurve_(std::move(animCurve)),
      animateSequence_(tweens.CreateSequence()),
      tweens_(tweens),
      ease_(EaseOf(animCurve_)) {}

void BaseRail::SetData(bool inverted, bool animated, Int2 index) {
    index_ = index;
    SetIsInverted(inverted);
    // A piece can come back from its pool while it is still growing in; its old animation
    // must not keep writing the scale of the piece's new set-up.
    animateSequence_.Kill(false);
    if (animated) {
        animateSequence_ = tweens_.CreateSequence();
        animateSequence_.Append(
            tweens_.ScaleFromTo(*node_, Vec3(0.0f), startScale_, kAppearDuration, ease_));
    } else {
        node_->SetLocalScale(startScale_);
        spriteContainer_->SetLocalPosition(Vec3(0.0f));
        wallContainer_->SetLocalScale(Vec3(1.0f));
    }
}

void BaseRail::CorrectPosition() {
    const Vec3 p = node_->WorldPosition();
    node_->SetWorldPosition(Vec3(std::floor(p.x), 0.0f, std::floor(p.z)));
}

void BaseRail::Rotate() {
    const float heading = Rotation::EulerAngles(node_->WorldRotation()).y;
    lastAngle_ = static_cast<std::int32_t>(heading) + 90;
    node_->SetWorldRotation(Rotation::Ry(static_cast<float>(lastAngle_)));
}

}  // namespace rr
