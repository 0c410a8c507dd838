#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "platform/IAudioDevice.h"
#include "platform/ILog.h"

namespace rr {

// The desktop's sound output: the game's sounds mixed by an AudioMixer, which an SDL audio
// callback pulls on SDL's audio thread. It plays until it is destroyed.
class SdlAudioDevice final : public IAudioDevice {
  public:
    static constexpr int kSampleRate = 48000;

    // Opens the default output. Where none opens (no sound card, no sound server) it logs one
    // information line and returns nullptr; the game then plays silent.
    static std::unique_ptr<SdlAudioDevice> Open(ILog& log);

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(SoundKind kind) override { mixer_->Play(kind); }
    void SetMuted(bool muted) override { mixer_->SetMuted(muted); }
    bool IsMuted() const override { return mixer_->IsMuted(); }

  private:
    SdlAudioDevice() = default;
    static void Pull(void* self, unsigned char* stream, int bytes);

    // Made once the output has opened, so a machine without sound does not synthesise any.
    std::unique_ptr<AudioMixer> mixer_;
    unsigned int device_ = 0;
};

}  // namespace rr
