#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/Curve.h"
#include "platform/Ease.h"

namespace rr {

// How a tween turns its linear progress into eased progress: a standard ease, or any curve
// over [0, 1] such as a designer curve.
class TweenEase {
  public:
    // The ease of a tween that was given none.
    static constexpr Ease kDefault = Ease::OutQuad;

    TweenEase() = default;
    // Implicit, so that a standard ease can be passed where a TweenEase is asked for.
    TweenEase(Ease ease) : ease_(ease) {}  // NOLINT(google-explicit-constructor)
    explicit TweenEase(std::function<float(float)> curve)
        : curve_(curve ? std::make_shared<const std::function<float(float)>>(std::move(curve))
                       : nullptr) {}
    // Implicit, so that a designer curve can be passed as it is; a curve that stands for a
    // standard ease is evaluated as that ease.
    TweenEase(const Curve& curve) {  // NOLINT(google-explicit-constructor)
        if (curve.StandardEase()) {
            ease_ = *curve.StandardEase();
        } else {
            curve_ = std::make_shared<const std::function<float(float)>>(
                [curve](float t) { return curve.Evaluate(t); });
        }
    }

    float Evaluate(float t) const { return curve_ ? (*curve_)(t) : EvaluateEase(ease_, t); }

  private:
    Ease ease_ = kDefault;
    // Shared by the copies, so that handing an ease to each new tween does not reach the heap.
    std::shared_ptr<const std::function<float(float)>> curve_;
};

}  // namespace rr
