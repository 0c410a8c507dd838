#pragma once

#include <cstdint>

#include "enemies/EnemyStats.h"
#include "enemies/EnemyVisualData.h"
#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

class SceneNode;

// Everything a zombie is given when it is spawned.
struct EnemyData {
    EnemyData() = default;
    EnemyData(EnemyStats stats_, Int2 index_, Vec3 startPose_, Vec3 endPosition_,
              std::int32_t wave_, std::int32_t fakeWave_, EnemyVisualData visualData, bool isBoss_,
              SceneNode* centerPoint_)
        : stats(stats_),
          centerPoint(centerPoint_),
          index(index_),
          startPose(startPose_),
          endPosition(endPosition_),
          wave(wave_),
          fakeWave(fakeWave_),
          visualData(visualData),
          isBoss(isBoss_) {}

    EnemyStats stats;
    // The field's centre; carried along for whoever needs it, the zombie itself does not.
    SceneNode* centerPoint = nullptr;
    Int2 index{0, 0};
    Vec3 startPose{0.0f, 0.0f, 0.0f};
    Vec3 endPosition{0.0f, 0.0f, 0.0f};
    // The wave being played at the spawn.
    std::int32_t wave = 0;
    // The wave the stats and look were taken from.
    std::int32_t fakeWave = 0;
    EnemyVisualData visualData;
    bool isBoss = false;
};

}  // namespace rr
