#pragma once

#include "platform/IAudioDevice.h"

namespace rr {

// The audio device of runs without sound: headless runs, tests and a desktop where no sound
// output opens. It plays nothing and remembers only whether it is muted.
class SilentAudioDevice final : public IAudioDevice {
  public:
    void Play(SoundKind) override {}
    void SetMuted(bool muted) override { muted_ = muted; }
    bool IsMuted() const override { return muted_; }

  private:
    bool muted_ = false;
};

}  // namespace rr
