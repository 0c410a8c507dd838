#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "platform/IAudioDevice.h"
#include "platform/ILog.h"

namespace rr {

// The browser's sound output: a Web Audio context whose script processor pulls the
// mixer's samples, block by block, on the page's thread. Browsers keep a new context
// suspended until the player touches the page, so it is resumed on every touch, click or
// key press that finds it suspended (a phone suspends it again after a call). It is suspended
// while the page is hidden and resumed when the page is shown again.
class WebAudioDevice final : public IAudioDevice {
  public:
    // Samples pulled per block: about 43 ms at 48 kHz, which a busy phone still fills in
    // time.
    static constexpr int kBlockFrames = 2048;

    // Opens the page's sound output at the context's own rate. Where the browser has no Web
    // Audio it logs one information line and returns nullptr; the game then plays silent.
    static std::unique_ptr<WebAudioDevice> Open(ILog& log);

    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    void Play(SoundKind kind) override { mixer_.Play(kind); }
    void SetMuted(bool muted) override { mixer_.SetMuted(muted); }
    bool IsMuted() const override { return mixer_.IsMuted(); }

    // Suspends the sound for good: the game of this page has stopped.
    void Silence();

    // Fills the block buffer with the next `frames` samples; called from the page's script.
    void Pull(int frames);

  private:
    explicit WebAudioDevice(int sampleRate);

    AudioMixer mixer_;
    std::vector<float> block_;
};

}  // namespace rr
