#pragma once

#include <cstddef>
#include <cstdint>

namespace rr {

class ITrainDamageManager;

// The most shots a full train can have in flight at once, and the most hit effects playing at
// once, so that the projectile and effect pools can be stocked for them and firing never reaches
// the heap. A cannon fires at most once a frame and once a reload; a shot flies in a straight line
// to where its target stood, no farther than the cannon's range and its fire point's offset, at
// no less than the slowest speed of any cannon level; an effect plays for its lifetime.
struct TrainShotBound {
    std::size_t shots = 0;
    std::size_t effects = 0;

    // Levels past this one reload and fly as fast as it does: the reload has a floor and the
    // speed factor a ceiling well below it.
    static constexpr std::int32_t kLevelsScanned = 100;
    // The longest frame a front end plays, the desktop's clamp.
    static constexpr float kLongestFrame = 0.1f;

    static TrainShotBound Of(const ITrainDamageManager& damage, std::int32_t cannons,
                             float projectileSpeed, float range, float effectLifetime);
};

}  // namespace rr
