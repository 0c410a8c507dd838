#pragma once

#include <memory>

#include "platform/Int2.h"
#include "platform/Vec.h"

namespace rr {

class IRailData;

// A planned rail: a captured cell that will become a rail of the loop once it can
// be connected. Shared by the storage, the field modifier and the capture flags.
class FakeRail {
  public:
    FakeRail(Vec3 position, Int2 index) : position(position), index(index) {}
    FakeRail(IRailData* neighbourRail, Vec3 position, Int2 index);

    // The loop rail next to the cell that the planned rail will connect to; not owned.
    IRailData* neighbourRail() const { return neighbourRail_; }
    // Also keeps neighbourRailIndex: the rail's index, or kNoNeighbourIndex for none.
    void SetNeighbourRail(IRailData* rail);

    static constexpr Int2 kNoNeighbourIndex{-9999, -9999};

  private:
    IRailData* neighbourRail_ = nullptr;

  public:
    Vec3 position;
    Int2 index;
    // Informational only: nothing decides on it.
    Int2 neighbourRailIndex{0, 0};
    // True once the planned rail has been built into the loop.
    bool isComplete = false;
};

using FakeRailPtr = std::shared_ptr<FakeRail>;

}  // namespace rr
