/*
 * Turns real frame lengths into game time; a scale change mid-frame takes out the frame's old
 * share and adds the rescaled one.
 */
#include "engine/GameClock.h"

namespace rr {

void GameClock::BeginFrame(float deltaTime) {
    realDeltaTime_ = deltaTime;
    deltaTime_ = deltaTime * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void GameClock::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
    time_ -= deltaTime_;
    deltaTime_ = realDeltaTime_ * timeScale_;
    time_ += deltaTime_;
}

}  // namespace rr
