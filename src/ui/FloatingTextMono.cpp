#include "ui/FloatingTextMono.h"

#include <algorithm>
#include <utility>

#include "platform/ITime.h"
#include "platform/IUpdateStreams.h"
#include "platform/SceneNode.h"
#include "platform/TextLook.h"

namespace rr {

FloatingTextMono::FloatingTextMono(SceneNode& rt_, TextLook& damageText_, float floatingSpeed_,
                                   IUpdateStreams& streams, ITime& time)
    : floatingSpeed(floatingSpeed_), rt(&rt_), damageText(&damageText_), time_(time) {
    subscriptions_.Add(streams.Subscribe(UpdateStream::Component, [this] { Update(); }));
}

void FloatingTextMono::Init(SetToPool setToPool_) {
    setToPool = std::move(setToPool_);
}

void FloatingTextMono::Activate(const std::string& val, const Vec3& startPose) {
    damageText->text = val;
    rt->SetWorldPosition(startPose);
    SetOpacity(1.0f);
    startY_ = rt->LocalPosition().y;
    endY_ = startY_ + 1.0f;
    halfPose_ = (endY_ - startY_) * 0.5f;
    isActive_ = true;
}

void FloatingTextMono::Deactivate() {
    isActive_ = false;
    SetOpacity(0.0f);
}

float FloatingTextMono::Opacity() const {
    return damageText->color.a;
}

void FloatingTextMono::SetOpacity(float opacity) {
    damageText->color.a = opacity;
}

void FloatingTextMono::Update() {
    if (!isActive_) {
        return;
    }
    Vec3 position = rt->LocalPosition();
    position.y += floatingSpeed * time_.DeltaTime();
    rt->SetLocalPosition(position);

    const float t = (position.y - startY_ - halfPose_) / (endY_ - startY_);
    SetOpacity(t < 0.0f ? 1.0f : 1.0f - std::min(t, 1.0f));

    if (position.y >= endY_) {
        Deactivate();
        if (setToPool) {
            setToPool(this);
        }
    }
}

}  // namespace rr
