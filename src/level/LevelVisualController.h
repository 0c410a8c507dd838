#pragma once

#include <map>
#include <vector>

#include "level/ILevelVisualController.h"
#include "platform/SceneNode.h"

namespace rr {

// Keeps the zone looks and dresses the ground plane and the territory surface
// in the materials of the zone being played.
class LevelVisualController final : public ILevelVisualController {
  public:
    // plane and splineField are the nodes whose MeshLook draws the ground and the territory.
    LevelVisualController(std::vector<LevelZoneInfo> levelZoneInfos, SceneNode* plane,
                          SceneNode* splineField);

    void Init();
    // The territory surface's node, when it is made after this controller.
    void SetSplineField(SceneNode* splineField) { splineField_ = splineField; }
    const LevelZoneInfo& OnLevelLoad(LevelZoneType type) override;
    // Asset loading guarantees every zone a level names has a look; a missing one
    // falls back to the first look rather than failing.
    const LevelZoneInfo& GetLevelZoneInfo(LevelZoneType type) const override;

  private:
    std::vector<LevelZoneInfo> levelZoneInfos_;
    SceneNode* plane_;
    SceneNode* splineField_;
    std::map<LevelZoneType, const LevelZoneInfo*> levelZoneCollection_;
    LevelZoneInfo fallback_;
};

}  // namespace rr
