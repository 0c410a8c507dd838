#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Event.h"
#include "platform/Int2.h"
#include "platform/PoolAllocator.h"
#include "platform/Vec.h"
#include "rails/IRailData.h"
#include "rails/RailInfo.h"

namespace rr {

class FieldSaveData;

// The registry's rails by cell, in the order of their cells (by x, then y), so that a walk
// over it is the same on every platform. Its entries may come from a pool, so that a capture
// adds them without reaching the heap.
using RailCollection =
    std::map<Int2, RailPtr, std::less<Int2>, PoolAllocator<std::pair<const Int2, RailPtr>>>;

// The one registry of the rails of the loop: finds a rail by its cell and keeps the rail
// data, the drawn pieces and the field save data in step.
class IRailManager {
  public:
    virtual ~IRailManager() = default;
    virtual const RailCollection& railsCollection() const = 0;
    // The rail most recently added, also during a rebuild; nullptr before the first.
    virtual IRailData* LastAddedRail() const = 0;
    // The rail on the cell, or nullptr.
    virtual IRailData* GetRail(Int2 index) const = 0;
    // Adds a new rail in play; a rail for a cell that already has one is refused.
    virtual void AddRail(RailPtr rail) = 0;
    // After the caller relinked a rail: its shape, piece and save record follow.
    virtual void UpdateRail(IRailData* rail) = 0;
    // After the caller took a rail out of the loop: its piece and save record go.
    virtual void RemoveRail(IRailData* rail) = 0;
    // A new rail for this registry, its links still to be set. The registry may keep the
    // memory of its rails together, ready before play, so that a capture does not reach the heap.
    virtual std::shared_ptr<RailInfo> MakeRail(Int2 index, Vec3 pose, Random& random) {
        return std::make_shared<RailInfo>(index, pose, random);
    }
    // Rebuilds the whole loop from the saved rail records; the rails in stored order.
    virtual std::vector<RailPtr> CreateRails(const FieldSaveData& saveData) = 0;
    virtual Event<IRailData*>& onRailAdded() = 0;
};

}  // namespace rr
