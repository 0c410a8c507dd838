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
    EnemyData(EnemyStats stats, Int2 index, Vec3 startPose, Vec3 endPosition, std::int32_t wave,
              std::int32_t fakeWave, EnemyVisualData visualData, bool isBoss,
              SceneNode* centerPoint)
        : stats(stats),
          centerPoint(centerPoint),
          index(index),
          startPose(startPose),
          endPosition(endPosition),
          wave(wave),
          fakeWave(fakeWave),
          visualData(visualData),
          isBoss(isBoss) {}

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
