#include "engine/audio/SoundSynthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rr {

namespace {

constexpr float kTwoPi = 6.28318530718f;

enum class Wave { Sine, Triangle, Square, Noise };

// One layer of a sound: a wave whose pitch glides from one frequency to another on an
// exponential path, shaped by a linear attack and an exponential decay that closes to zero
// at the layer's end.
struct Tone {
    Tone(float start, float duration, Wave wave, float fromHz, float toHz, float gain, float attack,
         float decay, float smoothing = 1.0f)
        : start(start),
          duration(duration),
          wave(wave),
          fromHz(fromHz),
          toHz(toHz),
          gain(gain),
          attack(attack),
          decay(decay),
          smoothing(smoothing) {}

    float start;
    float duration;
    Wave wave;
    float fromHz;
    float toHz;
    float gain;
    float attack;
    // How fast the decay falls over the layer: 0 holds, larger values fall sooner.
    float decay;
    // One-pole low-pass coefficient in (0, 1]; 1 leaves the wave as it is. Noise uses it to
    // sound duller.
    float smoothing;
};

// A small fixed-seed generator, so that noise is the same on every run and every platform.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFFu) / static_cast<float>(0x800000u) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

float Envelope(const Tone& tone, float t) {
    if (t < 0.0f || t >= tone.duration)
        return 0.0f;
    const float rise = tone.attack > 0.0f ? std::min(1.0f, t / tone.attack) : 1.0f;
    const float x = t / tone.duration;
    // The decay curve is pulled down linearly as well, so it reaches exactly zero at the end
    // and the sound stops without a click.
    return rise * std::exp(-tone.decay * x) * (1.0f - x);
}

float WaveValue(Wave wave, float phase, NoiseSource& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Wave::Square:
            // A softened square: the hard one aliases harshly at these pitches.
            return std::tanh(3.0f * std::sin(kTwoPi * phase));
        case Wave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

void AddTone(std::vector<float>& out, const Tone& tone, int sampleRate, NoiseSource& noise) {
    const float rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::size_t>(tone.start * rate);
    const auto count = static_cast<std::size_t>(tone.duration * rate);
    if (out.size() < first + count + 1)
        out.resize(first + count + 1, 0.0f);
    const float ratio = tone.toHz / tone.fromHz;
    double phase = 0.0;
    float smoothed = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float hz = tone.fromHz * std::pow(ratio, t / tone.duration);
        phase += static_cast<double>(hz / rate);
        phase -= std::floor(phase);
        const float raw = WaveValue(tone.wave, static_cast<float>(phase), noise);
        smoothed += tone.smoothing * (raw - smoothed);
        out[first + i] += tone.gain * Envelope(tone, t) * smoothed;
    }
}

std::vector<Tone> Recipe(SoundKind kind) {
    switch (kind) {
        case SoundKind::Shot:
            // A dull crack over a short falling thump.
            return {{0.0f, 0.07f, Wave::Noise, 1.0f, 1.0f, 0.35f, 0.001f, 5.0f, 0.35f},
                    {0.0f, 0.09f, Wave::Sine, 220.0f, 70.0f, 0.45f, 0.002f, 3.0f}};
        case SoundKind::Hit:
            return {{0.0f, 0.05f, Wave::Noise, 1.0f, 1.0f, 0.3f, 0.001f, 4.0f, 0.6f},
                    {0.0f, 0.06f, Wave::Triangle, 520.0f, 300.0f, 0.25f, 0.001f, 4.0f}};
        case SoundKind::ZombieFall:
            // A groan that sinks, then the body landing.
            return {{0.0f, 0.32f, Wave::Triangle, 180.0f, 60.0f, 0.4f, 0.01f, 2.0f},
                    {0.24f, 0.12f, Wave::Noise, 1.0f, 1.0f, 0.35f, 0.002f, 5.0f, 0.15f},
                    {0.24f, 0.12f, Wave::Sine, 90.0f, 45.0f, 0.35f, 0.002f, 3.0f}};
        case SoundKind::Coin:
            return {{0.0f, 0.06f, Wave::Square, 988.0f, 988.0f, 0.2f, 0.002f, 1.0f},
                    {0.05f, 0.2f, Wave::Square, 1319.0f, 1319.0f, 0.2f, 0.002f, 3.0f}};
        case SoundKind::Capture:
            // A rising sweep that lands on a bright chime.
            return {{0.0f, 0.18f, Wave::Triangle, 330.0f, 880.0f, 0.3f, 0.01f, 0.5f},
                    {0.16f, 0.35f, Wave::Sine, 1760.0f, 1760.0f, 0.25f, 0.002f, 4.0f},
                    {0.16f, 0.35f, Wave::Sine, 880.0f, 880.0f, 0.25f, 0.002f, 3.0f}};
        case SoundKind::WaveComplete:
            // A major arpeggio.
            return {{0.0f, 0.16f, Wave::Triangle, 523.0f, 523.0f, 0.35f, 0.005f, 2.0f},
                    {0.12f, 0.16f, Wave::Triangle, 659.0f, 659.0f, 0.35f, 0.005f, 2.0f},
                    {0.24f, 0.4f, Wave::Triangle, 784.0f, 784.0f, 0.35f, 0.005f, 2.5f}};
        case SoundKind::LevelComplete:
            // A short fanfare that ends on a held chord.
            return {{0.0f, 0.14f, Wave::Square, 523.0f, 523.0f, 0.18f, 0.005f, 1.5f},
                    {0.14f, 0.14f, Wave::Square, 659.0f, 659.0f, 0.18f, 0.005f, 1.5f},
                    {0.28f, 0.14f, Wave::Square, 784.0f, 784.0f, 0.18f, 0.005f, 1.5f},
                    {0.42f, 0.8f, Wave::Square, 1047.0f, 1047.0f, 0.16f, 0.01f, 2.0f},
                    {0.42f, 0.8f, Wave::Triangle, 523.0f, 523.0f, 0.2f, 0.01f, 2.0f},
                    {0.42f, 0.8f, Wave::Triangle, 659.0f, 659.0f, 0.16f, 0.01f, 2.0f}};
        case SoundKind::ButtonPress:
            return {{0.0f, 0.04f, Wave::Sine, 900.0f, 700.0f, 0.4f, 0.001f, 3.0f}};
        case SoundKind::Purchase:
            // A quick bright rise: the click of a press that bought something.
            return {{0.0f, 0.05f, Wave::Sine, 900.0f, 700.0f, 0.35f, 0.001f, 3.0f},
                    {0.03f, 0.09f, Wave::Triangle, 1175.0f, 1175.0f, 0.22f, 0.002f, 2.5f},
                    {0.08f, 0.16f, Wave::Triangle, 1568.0f, 1568.0f, 0.22f, 0.002f, 3.0f}};
        case SoundKind::Merge:
            // A pop that swells up, then a glitter of high notes like the sparks.
            return {{0.0f, 0.12f, Wave::Sine, 160.0f, 520.0f, 0.45f, 0.003f, 2.0f},
                    {0.0f, 0.04f, Wave::Noise, 1.0f, 1.0f, 0.2f, 0.001f, 4.0f, 0.5f},
                    {0.1f, 0.1f, Wave::Sine, 2093.0f, 2093.0f, 0.16f, 0.002f, 3.0f},
                    {0.16f, 0.1f, Wave::Sine, 2637.0f, 2637.0f, 0.14f, 0.002f, 3.0f},
                    {0.22f, 0.18f, Wave::Sine, 3136.0f, 3136.0f, 0.12f, 0.002f, 3.5f}};
        case SoundKind::CannotBuy:
            // Two low buzzes that fall: the ear hears no before the eye reads the price.
            return {{0.0f, 0.1f, Wave::Square, 180.0f, 170.0f, 0.25f, 0.003f, 1.0f},
                    {0.12f, 0.14f, Wave::Square, 140.0f, 130.0f, 0.25f, 0.003f, 1.5f}};
    }
    return {};
}

}  // namespace

std::vector<float> SoundSynthesiser::Render(SoundKind kind, int sampleRate) {
    std::vector<float> out;
    if (sampleRate <= 0)
        return out;
    NoiseSource noise(0x9E3779B9u ^ (static_cast<std::uint32_t>(kind) * 2654435761u));
    for (const Tone& tone : Recipe(kind))
        AddTone(out, tone, sampleRate, noise);
    // The layers are set to stay below full scale together; this only guards a recipe that
    // a later change makes too loud.
    float peak = 0.0f;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    if (peak > 0.95f) {
        const float scale = 0.95f / peak;
        for (float& s : out)
            s *= scale;
    }
    return out;
}

}  // namespace rr
