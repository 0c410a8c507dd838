#pragma once

#include "platform/ITweenService.h"
#include "platform/Int2.h"
#include "platform/Random.h"
#include "platform/SceneNode.h"
#include "scenery/PropNodePool.h"

namespace rr {

// One decorative prop standing in a cell beside the loop. The object is kept for the next
// prop once this one is removed, and its node goes back to the pool.
class WorldMonoProp {
  public:
    WorldMonoProp(PropNodePool& nodes, ITweenService& tweens, Random& random);
    WorldMonoProp(const WorldMonoProp&) = delete;
    WorldMonoProp& operator=(const WorldMonoProp&) = delete;

    // Stands the prop on node at pose in cell index with a random size and heading.
    void Place(SceneNode* node, Int2 index, Vec3 pose);
    // Removes the prop: at once, or by shrinking it away and handing its node back at the end.
    void Remove(bool animated);
    // True while the shrink of the last removal runs; the object is not placed again till then.
    bool Shrinking() const { return killTween.IsActive(); }

    SceneNode* node() const { return node_; }
    Int2 index() const { return index_; }

    float disappearTime = 0.5f;
    float minScale = 1.0f;
    float maxScale = 1.5f;
    Tween killTween;

  private:
    SceneNode* node_ = nullptr;
    PropNodePool& nodes_;
    ITweenService& tweens_;
    Random& random_;
    Int2 index_;
};

}  // namespace rr
