#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/ITweenControl.h"

namespace rr {

// A handle to one running tween or sequence. It may be empty, and it stays safe to use after
// its tween has finished or was killed: it then reports inactive and ignores every request.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<ITweenControl> control) : control_(std::move(control)) {}

    // False for an empty handle and once the tween finished or was killed.
    bool IsActive() const {
        auto c = control_.lock();
        return c && c->IsActive();
    }

    // Stops the tween. With complete it first jumps to its end and runs its completion
    // callback; without, the values stay where they are and the callback never runs.
    void Kill(bool complete = false) {
        if (auto c = control_.lock())
            c->Kill(complete);
    }

    // Runs once, when the tween reaches its end or is killed with complete.
    Tween& OnComplete(std::function<void()> onComplete) {
        if (auto c = control_.lock())
            c->SetOnComplete(std::move(onComplete));
        return *this;
    }

  protected:
    std::shared_ptr<ITweenControl> Control() const { return control_.lock(); }
    static std::shared_ptr<ITweenControl> ControlOf(const Tween& tween) { return tween.Control(); }

  private:
    std::weak_ptr<ITweenControl> control_;
};

}  // namespace rr
