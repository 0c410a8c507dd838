#pragma once

#include "platform/ITime.h"

namespace rr {

// The clock the frame loop advances once at the start of every frame.
class GameClock final : public ITime {
  public:
    // The length of one fixed physics step in seconds.
    static constexpr float kFixedDeltaTime = 0.02f;

    float DeltaTime() const override { return deltaTime_; }
    float FixedDeltaTime() const override { return kFixedDeltaTime; }
    double Time() const override { return time_; }
    long long FrameCount() const override { return frameCount_; }

    // Starts a frame of the given length in seconds of game time.
    void BeginFrame(float deltaTime);

  private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    long long frameCount_ = 0;
};

}  // namespace rr
