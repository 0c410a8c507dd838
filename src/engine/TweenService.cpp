/*
 * Builds tweens in pooled memory, keeps them in one list and advances them by the frame's time. A
 * new tween or sequence goes into tweens_, which owns it, while the caller gets a handle made from
 * a weak pointer. Update moves the entries that run on their own; one taken by a sequence is left
 * to that sequence. Update and ReleaseDestroyedTargets both end in Compact, which drops what has
 * stopped or joined a sequence.
 */
#include "engine/TweenService.h"

#include <algorithm>
#include <utility>

#include "platform/PoolAllocator.h"

namespace rr {

namespace {

// Holds the node by reference, so the tween must stop before the node is freed. ScaleTo and
// ScaleFromTo therefore also pass the node as the target that KillIfTargetDestroyed checks.
TweenData::Getter ScaleGetter(SceneNode& node) {
    return [&node] { return node.LocalScale(); };
}

TweenData::Setter ScaleSetter(SceneNode& node) {
    return [&node](const Vec3& scale) { node.SetLocalScale(scale); };
}

// Tweens made ready at the start: more than a busy frame of play has running at once.
constexpr std::size_t kReadyTweens = 256;

}  // namespace

// The 64 bytes beyond TweenData leave room for the reference counts and the allocator copy, which
// allocate_shared puts in the same block as the object.
TweenService::TweenService() : blocks_(std::make_shared<BlockPool>(sizeof(TweenData) + 64)) {
    blocks_->Reserve(kReadyTweens);
    tweens_.reserve(kReadyTweens);
}

template <typename... Args>
std::shared_ptr<TweenData> TweenService::Make(Args&&... args) {
    return std::allocate_shared<TweenData>(PoolAllocator<TweenData>(blocks_),
                                           std::forward<Args>(args)...);
}

Tween TweenService::ScaleTo(SceneNode& node, const Vec3& to, float duration,
                            const TweenEase& ease) {
    return Start(
        Make(ScaleGetter(node), ScaleSetter(node), std::nullopt, to, duration, ease, &node));
}

Tween TweenService::ScaleFromTo(SceneNode& node, const Vec3& from, const Vec3& to, float duration,
                                const TweenEase& ease) {
    // Written now because the tween first moves on a later Update; until then the node would keep
    // its old scale.
    node.SetLocalScale(from);
    return Start(Make(ScaleGetter(node), ScaleSetter(node), from, to, duration, ease, &node));
}

Tween TweenService::FloatFromTo(std::function<void(float)> setter, float from, float to,
                                float duration, const TweenEase& ease) {
    // Must come before the move below, which gives the setter away.
    if (setter)
        setter(from);
    return Start(Make(std::move(setter), from, to, duration, ease));
}

TweenSequence TweenService::CreateSequence() {
    auto sequence = Make();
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
        // Tested just before each step, since a callback earlier in this pass may have killed this
        // tween or put it in a sequence.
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

// Dropping a sequence's child here only releases this list's share; the sequence keeps the child
// through its own links.
void TweenService::Compact() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return !t->IsActive() || t->InSequence(); }),
                  tweens_.end());
}

}  // namespace rr
