/*
 * Works out a level's par times, preferring stored ones, and rates a finish against them.
 */
#include "level/ParTimes.h"

#include <cmath>

namespace rr {

ParTimes ParTimes::FromPlay(double seconds) {
    // Ten zombies give 7 seconds, so 7.7 and 10.5 round up to 8 and 11.
    return {std::ceil(seconds * kThreeStarSlack), std::ceil(seconds * kTwoStarSlack)};
}

ParTimes ParTimes::FromWaves(const LevelData& level) {
    double zombies = 0.0;
    for (const std::int32_t total : level.enemiesPerWave)
        zombies += total;
    return FromPlay(zombies * kSecondsPerZombie);
}

ParTimes ParTimes::For(const LevelData& level) {
    // With any other number of entries the waves decide.
    if (level.par.size() == 2)
        return {level.par[0], level.par[1]};
    return FromWaves(level);
}

std::int32_t ParTimes::Stars(double seconds) const {
    if (seconds <= threeStars)
        return 3;
    if (seconds <= twoStars)
        return 2;
    return 1;
}

}  // namespace rr
