#pragma once

#include <memory>

#include "train/CarriageSettings.h"

namespace rr {

class ISceneGraph;
class ITweenService;
class MonoTrainCarriage;
class SceneNode;

// Builds a carriage's scene object: the body with its mesh, the level label above it and the
// cannon's base node with its barrel and fire point.
class CarriageTemplate {
  public:
    CarriageTemplate(ISceneGraph& sceneGraph, ITweenService& tweens, CarriageSettings settings);

    std::unique_ptr<MonoTrainCarriage> Make(SceneNode* parent) const;

    const CarriageSettings& Settings() const { return settings_; }

  private:
    ISceneGraph& sceneGraph_;
    ITweenService& tweens_;
    CarriageSettings settings_;
};

}  // namespace rr
