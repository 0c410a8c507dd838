#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/SoundKind.h"

namespace rr {

// Plays the synthesised sounds on a few voices and mixes them into one mono stream that an
// audio device's output pulls. The game asks for sounds on its thread; an output may pull on
// its own, so both sides take the mixer's lock, each only for a moment.
class AudioMixer {
  public:
    // At most this many sounds play at once; a ninth takes over the oldest.
    static constexpr int kMaxVoices = 8;
    // The loudest the mix may be. A burst of sounds is turned down to this at once and comes
    // back up slowly, so a train of twelve cannons never clips.
    static constexpr float kCeiling = 0.95f;

    explicit AudioMixer(int sampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Play(SoundKind kind);
    // Muted, the mixer stops every voice and ignores new sounds until unmuted.
    void SetMuted(bool muted);
    bool IsMuted() const;

    // Writes the next `frames` mono samples, each within [-kCeiling, kCeiling].
    void Mix(float* out, int frames);

    int SampleRate() const { return sampleRate_; }
    int ActiveVoices() const;
    // How many voices of one kind may play together; a new one of a full kind takes over
    // the oldest of its kind.
    static int VoicesPerKind(SoundKind kind);
    // The synthesised samples of a kind, as the mixer plays them.
    const std::vector<float>& Samples(SoundKind kind) const;

  private:
    struct Voice {
        SoundKind kind = SoundKind::Shot;
        std::size_t position = 0;
        // When the voice started, in requests; the smallest is the oldest.
        std::uint64_t started = 0;
        bool playing = false;
    };

    Voice* FreeVoice(SoundKind kind);

    const int sampleRate_;
    std::array<std::vector<float>, kSoundKindCount> sounds_;
    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_{};
    std::uint64_t requests_ = 0;
    bool muted_ = false;
    // The limiter's present gain and how much of the way back to 1 it goes per sample.
    float limiterGain_ = 1.0f;
    float release_ = 0.0f;
};

}  // namespace rr
