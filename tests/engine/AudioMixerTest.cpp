#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSynthesiser.h"

namespace rr {
namespace {

constexpr int kRate = 48000;

const SoundKind kAllKinds[] = {
    SoundKind::Shot,      SoundKind::Hit,          SoundKind::ZombieFall,    SoundKind::Coin,
    SoundKind::Capture,   SoundKind::WaveComplete, SoundKind::LevelComplete, SoundKind::ButtonPress,
    SoundKind::CannotBuy, SoundKind::Purchase,     SoundKind::Merge};
static_assert(std::size(kAllKinds) == kSoundKindCount, "every kind is listed");

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundSynthesiserTest, EveryKindIsAShortAudibleSoundThatStartsAndEndsSilent) {
    for (SoundKind kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<float> samples = SoundSynthesiser::Render(kind, kRate);
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), static_cast<std::size_t>(2 * kRate));
        for (float s : samples)
            ASSERT_TRUE(std::isfinite(s));
        EXPECT_LE(Peak(samples), 1.0f);
        EXPECT_GT(Peak(samples), 0.05f);
        // A sound that began or ended away from zero would click.
        EXPECT_NEAR(samples.front(), 0.0f, 0.02f);
        EXPECT_NEAR(samples.back(), 0.0f, 0.02f);
        EXPECT_EQ(samples, SoundSynthesiser::Render(kind, kRate)) << "not repeatable";
    }
}

// A second of the loudest moment of play: twelve cannons fire together five times, every
// shot hits, zombies fall, coins ring, a cell is captured and the wave completes, with a
// button pressed in between. Mixed in device-sized blocks, as a device pulls.
TEST(AudioMixerTest, TwelveCannonsAtOnceNeverClipAndKeepTheVoiceLimit) {
    AudioMixer mixer(kRate);
    std::vector<float> block(512);
    float peak = 0.0f;
    int mostVoices = 0;
    auto pull = [&](int blocks) {
        for (int b = 0; b < blocks; ++b) {
            mixer.Mix(block.data(), static_cast<int>(block.size()));
            peak = std::max(peak, Peak(block));
            mostVoices = std::max(mostVoices, mixer.ActiveVoices());
        }
    };
    for (int volley = 0; volley < 5; ++volley) {
        for (int cannon = 0; cannon < 12; ++cannon)
            mixer.Play(SoundKind::Shot);
        mostVoices = std::max(mostVoices, mixer.ActiveVoices());
        pull(2);
        for (int cannon = 0; cannon < 12; ++cannon) {
            mixer.Play(SoundKind::Hit);
            mixer.Play(SoundKind::ZombieFall);
            mixer.Play(SoundKind::Coin);
        }
        mostVoices = std::max(mostVoices, mixer.ActiveVoices());
        mixer.Play(SoundKind::ButtonPress);
        mixer.Play(SoundKind::Capture);
        pull(4);
    }
    mixer.Play(SoundKind::WaveComplete);
    mixer.Play(SoundKind::LevelComplete);
    pull(200);
    EXPECT_LE(peak, 1.0f);
    EXPECT_LE(peak, AudioMixer::kCeiling);
    EXPECT_GT(peak, 0.3f) << "the crowd was turned down to nothing";
    EXPECT_EQ(mostVoices, AudioMixer::kMaxVoices);
    EXPECT_EQ(mixer.ActiveVoices(), 0) << "every sound ends";
}

TEST(AudioMixerTest, ASoundAloneIsPlayedWholeAndUnchangedInShape) {
    AudioMixer mixer(kRate);
    const std::vector<float>& samples = mixer.Samples(SoundKind::Capture);
    mixer.Play(SoundKind::Capture);
    std::vector<float> out(samples.size() + 100);
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    // One quiet sound must not set the limiter off: the mix is the sound at one fixed gain.
    const std::size_t loudest = static_cast<std::size_t>(
        std::max_element(samples.begin(), samples.end(),
                         [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
        samples.begin());
    const float gain = out[loudest] / samples[loudest];
    EXPECT_GT(gain, 0.1f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(out[i], samples[i] * gain, 1e-5f) << "at sample " << i;
    for (std::size_t i = samples.size(); i < out.size(); ++i)
        ASSERT_EQ(out[i], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixerTest, ANewVoiceOfAFullKindTakesOverTheOldestOfThatKind) {
    AudioMixer mixer(kRate);
    const int perKind = AudioMixer::VoicesPerKind(SoundKind::Shot);
    const auto length = static_cast<int>(mixer.Samples(SoundKind::Shot).size());
    std::vector<float> out(static_cast<std::size_t>(length));
    mixer.Play(SoundKind::Shot);
    mixer.Mix(out.data(), 100);
    for (int i = 0; i < perKind; ++i)
        mixer.Play(SoundKind::Shot);
    EXPECT_EQ(mixer.ActiveVoices(), perKind);
    // The first shot would end here; it was the one taken over, so all the later ones play on.
    mixer.Mix(out.data(), length - 100);
    EXPECT_EQ(mixer.ActiveVoices(), perKind);
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixerTest, MutedMixesSilenceAndForgetsWhatPlayed) {
    AudioMixer mixer(kRate);
    std::vector<float> out(4096, 1.0f);
    mixer.Play(SoundKind::LevelComplete);
    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.IsMuted());
    mixer.Play(SoundKind::Shot);
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(Peak(out), 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);

    // Unmuted, the fanfare cut off by the mute does not come back; a new sound plays.
    mixer.SetMuted(false);
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(Peak(out), 0.0f);
    mixer.Play(SoundKind::Shot);
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    EXPECT_GT(Peak(out), 0.0f);
}

}  // namespace
}  // namespace rr
