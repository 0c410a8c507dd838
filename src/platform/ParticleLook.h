#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/NodeComponent.h"

namespace rr {

// A particle effect at its node. The game starts and stops it; the engine's
// effect pass advances its clock and draws it.
class ParticleLook : public NodeComponent {
  public:
    ParticleLook() = default;
    explicit ParticleLook(std::string effectKind, float durationSeconds = 0.0f)
        : effect(std::move(effectKind)), duration(durationSeconds) {}

    // The effect kind's name, as the effect assets know it.
    std::string effect;
    // Seconds one play lasts before it stops by itself; 0 plays until Stop.
    float duration = 0.0f;

    // Starts the effect from its beginning, also while it is playing.
    void Play() {
        playing_ = true;
        ++playCount_;
        timeSincePlay_ = 0.0f;
    }
    void Stop() { playing_ = false; }

    bool IsPlaying() const { return playing_; }
    // How many times Play was called.
    int32_t PlayCount() const { return playCount_; }
    // Seconds since the last Play.
    float TimeSincePlay() const { return timeSincePlay_; }

    // Called by the engine once per frame with the frame time.
    void Advance(float dt) {
        timeSincePlay_ += dt;
        if (playing_ && duration > 0.0f && timeSincePlay_ >= duration)
            playing_ = false;
    }

  private:
    bool playing_ = false;
    int32_t playCount_ = 0;
    float timeSincePlay_ = 0.0f;
};

}  // namespace rr
