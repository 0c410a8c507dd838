#pragma once

#include "platform/SoundKind.h"

namespace rr {

// Where the game's sounds play. Asking for a sound never fails and never waits: where there
// is no sound output, or too many sounds already play, a request may go unheard.
class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;
    virtual void Play(SoundKind kind) = 0;
    // A muted device stops what it plays and ignores new requests until unmuted.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
};

}  // namespace rr
