/*
 * Activate places the text and records its start and end heights, Update lifts it on each tick and
 * fades it by height, and at the top it hides and returns itself through the callback given to
 * Init.
 */
#include "ui/FloatingTextMono.h"

#include <algorithm>
#include <utility>

#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/SceneNode.h"
#include "platform/TextLook.h"

namespace rr {

FloatingTextMono::FloatingTextMono(SceneNode& rt, TextLook& damageText, float floatingSpeed,
                                   IUpdateStreams& streams, ITime& time)
    : floatingSpeed(floatingSpeed), rt_(&rt), damageText_(&damageText), time_(time) {
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void FloatingTextMono::Init(SetToPool setToPool) {
    setToPool_ = std::move(setToPool);
}

void FloatingTextMono::Activate(const std::string& val, const Vec3& startPose) {
    damageText_->text = val;
    rt_->SetWorldPosition(startPose);
    SetOpacity(1.0f);
    // Read after the world position is set, as the rise is measured in local space.
    startY_ = rt_->LocalPosition().y;
    endY_ = startY_ + 1.0f;
    halfPose_ = (endY_ - startY_) * 0.5f;
    isActive_ = true;
}

void FloatingTextMono::Deactivate() {
    isActive_ = false;
    SetOpacity(0.0f);
}

float FloatingTextMono::Opacity() const {
    return damageText_->color.a;
}

void FloatingTextMono::SetOpacity(float opacity) {
    damageText_->color.a = opacity;
}

void FloatingTextMono::Update() {
    if (!isActive_) {
        return;
    }
    Vec3 position = rt_->LocalPosition();
    position.y += floatingSpeed * time_.DeltaTime();
    rt_->SetLocalPosition(position);

    // At 0.75 of the one-unit rise t is 0.25 and the opacity 0.75; below half way t is negative
    // and the text stays opaque.
    const float t = (position.y - startY_ - halfPose_) / (endY_ - startY_);
    SetOpacity(t < 0.0f ? 1.0f : 1.0f - std::min(t, 1.0f));

    if (position.y >= endY_) {
        Deactivate();
        if (setToPool_) {
            setToPool_(this);
        }
    }
}

}  // namespace rr
