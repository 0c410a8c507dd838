/*
 * Renders every sound once at construction, then plays it by moving voices through the stored
 * samples. Play picks a voice and rewinds it; Mix adds up the playing voices and passes the sum
 * through a limiter. The mutex guards the voices, the mute flag and the limiter's gain, while the
 * samples stay unchanged after construction and are read by Samples without it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSynthesiser.h"

namespace rr {

namespace {

// Every voice is turned down by this much before the limiter, so that two or three sounds
// together pass untouched and only a crowd is held back.
constexpr float kVoiceGain = 0.6f;

// The limiter takes about this long to come back to full gain after a loud moment.
constexpr float kReleaseSeconds = 0.25f;

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {
    for (std::size_t i = 0; i < kSoundKindCount; ++i)
        sounds_[i] = SoundSynthesiser::Render(static_cast<SoundKind>(i), sampleRate_);
    // The share of the gap to full gain that is regained per sample. After kReleaseSeconds about
    // 37% of the gap is left; at 48000 Hz the share is about 1/12000.
    release_ = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate_)));
}

int AudioMixer::VoicesPerKind(SoundKind kind) {
    switch (kind) {
        case SoundKind::Shot:
            return 4;
        case SoundKind::Hit:
        case SoundKind::ZombieFall:
            return 3;
        case SoundKind::Coin:
            return 2;
        default:
            return 1;
    }
}

const std::vector<float>& AudioMixer::Samples(SoundKind kind) const {
    return sounds_[static_cast<std::size_t>(kind)];
}

// The caller must hold the mutex. The limit per kind comes first, so a fifth shot takes over the
// oldest shot even when other voices are idle. The result is never null: with no idle voice, every
// voice is playing and one of them is the oldest.
AudioMixer::Voice* AudioMixer::FreeVoice(SoundKind kind) {
    Voice* oldestOfKind = nullptr;
    Voice* oldest = nullptr;
    Voice* idle = nullptr;
    int ofKind = 0;
    for (Voice& v : voices_) {
        if (!v.playing) {
            if (!idle)
                idle = &v;
            continue;
        }
        if (!oldest || v.started < oldest->started)
            oldest = &v;
        if (v.kind == kind) {
            ++ofKind;
            if (!oldestOfKind || v.started < oldestOfKind->started)
                oldestOfKind = &v;
        }
    }
    if (ofKind >= VoicesPerKind(kind))
        return oldestOfKind;
    return idle ? idle : oldest;
}

void AudioMixer::Play(SoundKind kind) {
    const std::size_t index = static_cast<std::size_t>(kind);
    if (index >= kSoundKindCount)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (muted_ || sounds_[index].empty())
        return;
    Voice* voice = FreeVoice(kind);
    voice->kind = kind;
    voice->position = 0;
    // A running count orders the voices by age without a clock.
    voice->started = ++requests_;
    voice->playing = true;
}

void AudioMixer::SetMuted(bool muted) {
    std::lock_guard<std::mutex> lock(mutex_);
    muted_ = muted;
    if (muted) {
        for (Voice& v : voices_)
            v.playing = false;
    }
}

bool AudioMixer::IsMuted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return muted_;
}

int AudioMixer::ActiveVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_)
        n += v.playing ? 1 : 0;
    return n;
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0)
        return;
    const auto count = static_cast<std::size_t>(frames);
    // Done before the mute check, so a muted mixer still hands out silence and not stale memory.
    std::fill(out, out + count, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (muted_)
        return;
    for (Voice& v : voices_) {
        if (!v.playing)
            continue;
        const std::vector<float>& samples = sounds_[static_cast<std::size_t>(v.kind)];
        // Cannot wrap below zero, because a voice stops as soon as its position reaches the end.
        const std::size_t n = std::min(count, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i)
            out[i] += samples[v.position + i] * kVoiceGain;
        v.position += n;
        if (v.position >= samples.size())
            v.playing = false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float level = std::fabs(out[i]);
        // The gain drops within the same sample: a level of 1.9 at full gain sets it to 0.5, which
        // gives 0.95.
        if (level * limiterGain_ > kCeiling)
            limiterGain_ = kCeiling / level;
        // A sample that is not a number would poison the limiter for good; it is dropped.
        const float s = std::isfinite(out[i]) ? out[i] * limiterGain_ : 0.0f;
        // Catches a result that rounding leaves just above the ceiling.
        out[i] = std::clamp(s, -kCeiling, kCeiling);
        limiterGain_ += (1.0f - limiterGain_) * release_;
    }
}

}  // namespace rr
