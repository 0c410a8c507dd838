#pragma once

#include "platform/ITime.h"
#include "platform/ITimeScale.h"

namespace rr {

// The clock the frame loop advances once at the start of every frame. Its time scale turns
// the real length of a frame into game time; pausing sets it to 0.
class GameClock final : public ITime, public ITimeScale {
  public:
    // The length of one fixed physics step in seconds.
    static constexpr float kFixedDeltaTime = 0.02f;

    float DeltaTime() const override { return deltaTime_; }
    float FixedDeltaTime() const override { return kFixedDeltaTime; }
    double Time() const override { return time_; }
    long long FrameCount() const override { return frameCount_; }

    // Starts a frame of the given real length in seconds.
    void BeginFrame(float deltaTime);

    // Takes effect at once: a frame whose platform events pause the game is already a frame
    // of no game time.
    void SetTimeScale(float scale) override;
    float TimeScale() const override { return timeScale_; }

  private:
    float realDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    long long frameCount_ = 0;
};

}  // namespace rr
