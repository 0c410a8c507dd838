#include "engine/TweenService.h"

#include <algorithm>

namespace rr {

namespace {

TweenData::Getter ScaleGetter(SceneNode& node) {
    return [&node] { return node.LocalScale(); };
}

TweenData::Setter ScaleSetter(SceneNode& node) {
    return [&node](const Vec3& scale) { node.SetLocalScale(scale); };
}

}  // namespace

Tween TweenService::ScaleTo(SceneNode& node, const Vec3& to, float duration,
                            const TweenEase& ease) {
    return Start(std::make_shared<TweenData>(ScaleGetter(node), ScaleSetter(node), std::nullopt, to,
                                             duration, ease, &node));
}

Tween TweenService::ScaleFromTo(SceneNode& node, const Vec3& from, const Vec3& to, float duration,
                                const TweenEase& ease) {
    node.SetLocalScale(from);
    return Start(std::make_shared<TweenData>(ScaleGetter(node), ScaleSetter(node), from, to,
                                             duration, ease, &node));
}

Tween TweenService::FloatFromTo(std::function<void(float)> setter, float from, float to,
                                float duration, const TweenEase& ease) {
    if (setter)
        setter(from);
    auto set = [setter = std::move(setter)](const Vec3& v) {
        if (setter)
            setter(v.x);
    };
    return Start(std::make_shared<TweenData>(nullptr, std::move(set), Vec3(from, 0.0f, 0.0f),
                                             Vec3(to, 0.0f, 0.0f), duration, ease, nullptr));
}

TweenSequence TweenService::CreateSequence() {
    auto sequence = std::make_shared<TweenData>();
    tweens_.push_back(sequence);
    return TweenSequence(std::weak_ptr<ITweenControl>(sequence));
}

Tween TweenService::Start(std::shared_ptr<TweenData> tween) {
    std::weak_ptr<ITweenControl> handle = tween;
    tweens_.push_back(std::move(tween));
    return Tween(std::move(handle));
}

void TweenService::Update(float deltaTime) {
    // By index and by raw pointer: callbacks may add tweens, which can move the vector's
    // storage, while the objects themselves stay where they are until Compact.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData* tween = tweens_[i].get();
        if (tween->IsActive() && !tween->InSequence())
            tween->Advance(deltaTime);
    }
    Compact();
}

void TweenService::ReleaseDestroyedTargets() {
    for (auto& tween : tweens_)
        tween->KillIfTargetDestroyed();
    Compact();
}

std::size_t TweenService::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const auto& t) { return t->IsActive() && !t->InSequence(); }));
}

void TweenService::Compact() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return !t->IsActive() || t->InSequence(); }),
                  tweens_.end());
}

}  // namespace rr
