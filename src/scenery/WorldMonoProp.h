#pragma once

#include <functional>

#include "platform/ISceneGraph.h"
#include "platform/ITweenService.h"
#include "platform/Int2.h"
#include "platform/Random.h"
#include "platform/SceneNode.h"

namespace rr {

// One decorative prop standing in a cell beside the loop.
class WorldMonoProp {
  public:
    WorldMonoProp(SceneNode* node, ISceneGraph& sceneGraph, ITweenService& tweens, Random& random);
    WorldMonoProp(const WorldMonoProp&) = delete;
    WorldMonoProp& operator=(const WorldMonoProp&) = delete;

    // Stands the prop at pose in cell index with a random size and heading.
    void Place(Int2 index, Vec3 pose);
    // Removes the prop: at once, or by shrinking it away and destroying it at the end.
    void Remove(bool animated);

    SceneNode* node() const { return node_; }
    Int2 index() const { return index_; }

    float dissaperTime = 0.5f;
    float minScale = 1.0f;
    float maxScale = 1.5f;
    Tween killTween;

  private:
    void Destroy();

    SceneNode* node_;
    ISceneGraph& sceneGraph_;
    ITweenService& tweens_;
    Random& random_;
    Int2 index_;
};

}  // namespace rr
