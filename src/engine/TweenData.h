#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ITweenControl.h"
#include "platform/SceneNode.h"
#include "platform/TweenEase.h"
#include "platform/Vec.h"

namespace rr {

// One tween or sequence as the tween service runs it. A plain tween moves a Vec3 value (a
// float tween uses x) from its start to its end; a sequence moves its children, each from
// its own start time within the sequence.
class TweenData final : public ITweenControl {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;

    // A tween that starts from `from`, or, without it, from what `get` reads when it starts.
    // `target` is the node the tween writes to, if any; the tween stops once it is destroyed.
    TweenData(Getter get, Setter set, std::optional<Vec3> from, const Vec3& to, float duration,
              TweenEase ease, const SceneNode* target);
    // A tween of one number, handed to `set` as it is.
    TweenData(std::function<void(float)> set, float from, float to, float duration, TweenEase ease);
    // An empty sequence.
    TweenData();

    bool IsActive() const override { return alive_; }
    void Kill(bool complete) override;
    void SetOnComplete(std::function<void()> onComplete) override;
    void Append(const std::shared_ptr<ITweenControl>& tween) override;
    void Join(const std::shared_ptr<ITweenControl>& tween) override;

    // Moves the tween to `time` seconds after its start: applies the value, and at the end
    // runs the completion callback. Never allocates.
    void SetTime(double time);
    void Advance(float deltaTime) { SetTime(elapsed_ + deltaTime); }

    // True once a sequence has taken the tween; the sequence runs it from then on.
    bool InSequence() const { return inSequence_; }

    // Kills this tween, or the children of this sequence, whose node was destroyed.
    void KillIfTargetDestroyed();

  private:
    bool Accepts(const TweenData& child) const;
    void Place(const std::shared_ptr<ITweenControl>& tween, bool together);
    void Finish();
    void Stop();
    void Apply(const Vec3& value);

    bool isSequence_;
    bool alive_ = true;
    bool started_ = false;
    bool inSequence_ = false;
    double elapsed_ = 0.0;
    double duration_ = 0.0;
    // Start within the parent sequence, and the start of the last child placed here.
    double startInParent_ = 0.0;
    double lastChildStart_ = 0.0;

    Getter get_;
    Setter set_;
    std::function<void(float)> setFloat_;
    std::optional<Vec3> from_;
    Vec3 to_{0.0f};
    TweenEase ease_;
    const SceneNode* target_ = nullptr;
    std::function<void()> onComplete_;
    // The children of a sequence, in order, as a list through the children themselves, so
    // that a sequence needs no storage of its own beyond them.
    std::shared_ptr<TweenData> firstChild_;
    TweenData* lastChild_ = nullptr;
    std::shared_ptr<TweenData> nextSibling_;
};

}  // namespace rr
