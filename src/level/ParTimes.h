#pragma once

#include <cstdint>

#include "level/LevelData.h"

namespace rr {

// The times a level's finish is measured against: at or under threeStars earns three stars, at
// or under twoStars two, any other finish one. A level asset carries them as the level tool
// measured them with the autoplayer; a level without them gets them from its zombie count.
struct ParTimes {
    // The shipped levels' full autoplay takes 0.70 s of game time a zombie on average (3,440 s
    // of median times for 4,892 zombies; from 0.55 s on the largest level to 1.09 s on the
    // third), and the times from it get the same slacks as the level tool's measurements.
    static constexpr double kSecondsPerZombie = 0.70;
    // Three stars allow a tenth over the autoplayer's time, two stars half as much again.
    static constexpr double kThreeStarSlack = 1.1;
    static constexpr double kTwoStarSlack = 1.5;
    // The largest par time an asset may hold, in seconds: a hundred hours.
    static constexpr float kMaxPar = 360000.0f;

    double threeStars = 0.0;
    double twoStars = 0.0;

    // The par times of a level that the autoplayer finished in seconds, in whole seconds.
    static ParTimes FromPlay(double seconds);
    // The par times of a level without measured ones: its zombies at kSecondsPerZombie.
    static ParTimes FromWaves(const LevelData& level);
    // The asset's own, or those of its waves.
    static ParTimes For(const LevelData& level);

    // The stars a finish in seconds earns: 1 to 3.
    std::int32_t Stars(double seconds) const;
};

}  // namespace rr
