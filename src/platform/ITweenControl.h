#pragma once

#include <functional>
#include <memory>

namespace rr {

// What a tween handle can do to the tween it names; the tween service implements it. Handles
// hold it weakly, so a handle outliving its tween is harmless.
class ITweenControl {
  public:
    virtual ~ITweenControl() = default;
    virtual bool IsActive() const = 0;
    virtual void Kill(bool complete) = 0;
    virtual void SetOnComplete(std::function<void()> onComplete) = 0;
    // Sequences only: place a tween after everything so far, or together with the last one
    // placed. Plain tweens and sequences that have started ignore these.
    virtual void Append(const std::shared_ptr<ITweenControl>& tween) = 0;
    virtual void Join(const std::shared_ptr<ITweenControl>& tween) = 0;
};

}  // namespace rr
