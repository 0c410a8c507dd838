#pragma once

#include "platform/Tween.h"

namespace rr {

// A handle to a sequence of tweens. A sequence is built before its first update: Append
// places a tween after everything placed so far, Join places it together with the last one.
// Like every tween it plays from the frame after it was made and disposes of itself when
// finished; an empty sequence finishes on its first update.
class TweenSequence : public Tween {
  public:
    TweenSequence() = default;
    using Tween::Tween;

    TweenSequence& Append(const Tween& tween) {
        auto self = Control();
        auto other = ControlOf(tween);
        if (self && other)
            self->Append(other);
        return *this;
    }

    TweenSequence& Join(const Tween& tween) {
        auto self = Control();
        auto other = ControlOf(tween);
        if (self && other)
            self->Join(other);
        return *this;
    }
};

}  // namespace rr
