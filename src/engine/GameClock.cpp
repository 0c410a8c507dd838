#include "engine/GameClock.h"

namespace rr {

void GameClock::BeginFrame(float deltaTime) {
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    ++frameCount_;
}

}  // namespace rr
