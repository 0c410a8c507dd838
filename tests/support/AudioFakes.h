#pragma once

#include <vector>

#include "platform/IAudioDevice.h"
#include "platform/IVibration.h"

namespace rr::test {

// An audio device that remembers every sound it was asked for while not muted.
class RecordingAudioDevice final : public IAudioDevice {
  public:
    void Play(SoundKind kind) override {
        if (!muted)
            played.push_back(kind);
    }
    void SetMuted(bool value) override { muted = value; }
    bool IsMuted() const override { return muted; }

    int Count(SoundKind kind) const {
        int n = 0;
        for (SoundKind k : played)
            n += k == kind ? 1 : 0;
        return n;
    }

    std::vector<SoundKind> played;
    bool muted = false;
};

// A vibration that remembers how long each shake was.
class RecordingVibration final : public IVibration {
  public:
    void Vibrate(int milliseconds) override { shakes.push_back(milliseconds); }

    std::vector<int> shakes;
};

}  // namespace rr::test
