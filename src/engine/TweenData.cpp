#include "engine/TweenData.h"

#include <algorithm>

#include <glm/common.hpp>

namespace rr {

namespace {

// Frame times that add up to the duration in decimal rarely do so in binary; a tween this
// close to its end counts as finished on that frame.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenData::TweenData(Getter get, Setter set, std::optional<Vec3> from, const Vec3& to,
                     float duration, TweenEase ease, const SceneNode* target)
    : isSequence_(false),
      duration_(std::max(0.0f, duration)),
      get_(std::move(get)),
      set_(std::move(set)),
      from_(from),
      to_(to),
      ease_(std::move(ease)),
      target_(target) {}

TweenData::TweenData(std::function<void(float)> set, float from, float to, float duration,
                     TweenEase ease)
    : isSequence_(false),
      duration_(std::max(0.0f, duration)),
      setFloat_(std::move(set)),
      from_(Vec3(from, 0.0f, 0.0f)),
      to_(Vec3(to, 0.0f, 0.0f)),
      ease_(std::move(ease)) {}

TweenData::TweenData() : isSequence_(true) {}

void TweenData::Apply(const Vec3& value) {
    if (setFloat_)
        setFloat_(value.x);
    else if (set_)
        set_(value);
}

void TweenData::Kill(bool complete) {
    if (!alive_)
        return;
    if (complete) {
        SetTime(duration_);
    } else {
        Stop();
    }
}

void TweenData::SetOnComplete(std::function<void()> onComplete) {
    if (alive_)
        onComplete_ = std::move(onComplete);
}

void TweenData::Append(const std::shared_ptr<ITweenControl>& tween) {
    Place(tween, false);
}

void TweenData::Join(const std::shared_ptr<ITweenControl>& tween) {
    Place(tween, true);
}

bool TweenData::Accepts(const TweenData& child) const {
    return isSequence_ && alive_ && !started_ && &child != this && child.alive_ &&
           !child.started_ && !child.inSequence_;
}

void TweenData::Place(const std::shared_ptr<ITweenControl>& tween, bool together) {
    auto child = std::dynamic_pointer_cast<TweenData>(tween);
    if (!child || !Accepts(*child))
        return;
    const double start = together ? lastChildStart_ : duration_;
    child->inSequence_ = true;
    child->startInParent_ = start;
    lastChildStart_ = start;
    duration_ = std::max(duration_, start + child->duration_);
    TweenData* placed = child.get();
    if (lastChild_ != nullptr)
        lastChild_->nextSibling_ = std::move(child);
    else
        firstChild_ = std::move(child);
    lastChild_ = placed;
}

void TweenData::SetTime(double time) {
    if (!alive_)
        return;
    if (target_ != nullptr && target_->IsDestroyed()) {
        Stop();
        return;
    }
    const bool finished = time >= duration_ - kEndTolerance;
    elapsed_ = std::min(time, duration_);
    if (isSequence_) {
        started_ = true;
        // Re-checking alive_: a child's callback may kill this sequence. No child can be
        // placed once the sequence has started, so the list stays as it is.
        for (TweenData* next = firstChild_.get(); next != nullptr;) {
            TweenData& child = *next;
            next = child.nextSibling_.get();
            const double local =
                finished ? child.startInParent_ + child.duration_ : time - child.startInParent_;
            if (local < 0.0)
                continue;
            child.SetTime(local);
            if (!alive_)
                return;
        }
    } else {
        if (!started_) {
            started_ = true;
            if (!from_)
                from_ = get_ ? get_() : to_;
        }
        const float progress =
            finished ? 1.0f : static_cast<float>(elapsed_ / std::max(duration_, kEndTolerance));
        const float eased = ease_.Evaluate(progress);
        // The ends are set exactly, not through the blend, which may round off the last bit.
        Apply(eased == 1.0f ? to_ : eased == 0.0f ? *from_ : glm::mix(*from_, to_, eased));
    }
    if (finished)
        Finish();
}

void TweenData::KillIfTargetDestroyed() {
    if (!alive_)
        return;
    if (target_ != nullptr && target_->IsDestroyed()) {
        Stop();
        return;
    }
    for (TweenData* child = firstChild_.get(); child != nullptr; child = child->nextSibling_.get())
        child->KillIfTargetDestroyed();
}

void TweenData::Finish() {
    alive_ = false;
    // Moved out first: the callback may start or kill tweens, this one included.
    auto onComplete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (onComplete)
        onComplete();
}

void TweenData::Stop() {
    alive_ = false;
    onComplete_ = nullptr;
    for (TweenData* child = firstChild_.get(); child != nullptr; child = child->nextSibling_.get())
        child->Stop();
}

}  // namespace rr
