#include "combat/TrainShotBound.h"

#include <algorithm>
#include <cmath>

#include "combat/ITrainDamageManager.h"

namespace rr {

namespace {

// How many of a cannon's shots, one at least every `interval` seconds, can overlap something
// that lasts `duration` seconds after each.
std::size_t Overlapping(float duration, float interval) {
    return static_cast<std::size_t>(std::ceil(duration / interval)) + 1;
}

}  // namespace

TrainShotBound TrainShotBound::Of(const ITrainDamageManager& damage, std::int32_t cannons,
                                  float projectileSpeed, float range, float effectLifetime) {
    float shortestReload = damage.GetCannonReload(0);
    float slowestFactor = damage.GetProjectileSpeed(0);
    for (std::int32_t level = 1; level < kLevelsScanned; ++level) {
        shortestReload = std::min(shortestReload, damage.GetCannonReload(level));
        slowestFactor = std::min(slowestFactor, damage.GetProjectileSpeed(level));
    }
    // A cannon fires at most once a frame, and no display shows more than 240 a second.
    const float interval = std::max(shortestReload, 1.0f / 240.0f);
    const float slowest = std::max(projectileSpeed * slowestFactor, 1e-3f);
    // A shot lands in the frame it comes within reach of its end point, a frame at most after
    // it got there.
    const float flight = range / slowest + kLongestFrame;
    const auto count = static_cast<std::size_t>(std::max(cannons, 0));
    TrainShotBound bound;
    bound.shots = count * Overlapping(flight, interval);
    // Each shot that lands shows one effect, which plays for its lifetime and returns a frame
    // later.
    bound.effects = count * Overlapping(effectLifetime + kLongestFrame, interval);
    return bound;
}

}  // namespace rr
