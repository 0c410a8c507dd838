#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Int2.h"
#include "platform/Vec.h"
#include "rails/RailType.h"
#include "rails/TPositionRotation.h"

namespace rr {

// One rail of the loop as the rest of the game sees it. The links to the neighbours are not
// owned: the rail registry keeps every rail alive that a link can still reach.
class IRailData {
  public:
    virtual ~IRailData() = default;

    virtual RailType GetRailType() const = 0;
    // World position of the rail's cell centre.
    virtual Vec3 position() const = 0;
    // Heading in degrees: 0, 90, 180 or 270.
    virtual std::int32_t angle() const = 0;
    // A corner whose curve runs from P2 to P0.
    virtual bool IsInverted() const = 0;
    virtual void SetIsInverted(bool inverted) = 0;
    // Derives shape, heading, control points and outside directions from both links.
    virtual void UpdateRailData() = 0;
    virtual IRailData* NextRail() const = 0;
    // Also copies the rail's index into NextRailIndex; recomputes nothing.
    virtual void SetNextRail(IRailData* rail) = 0;
    virtual IRailData* PrevRail() const = 0;
    // Also copies the rail's index into PrevRailIndex; recomputes nothing.
    virtual void SetPrevRail(IRailData* rail) = 0;
    // A unit direction from the cell towards the territory, not a point.
    virtual Vec3 GetPlayerBorderPoint() const = 0;
    // The rail's own list of unit directions away from the territory, not a copy.
    virtual std::span<const Vec3> GetOutsideDirection() const = 0;
    // A direction for a prop beside the rail, drawn from the shared random generator.
    virtual Vec3 GetRandomPropDirection() = 0;
    virtual Int2 Index() const = 0;
    virtual void SetIndex(Int2 index) = 0;
    virtual Int2 NextRailIndex() const = 0;
    virtual Int2 PrevRailIndex() const = 0;
    // The point at parameter t along the rail, from the previous rail's edge at 0 to the
    // next rail's edge at 1.
    virtual Vec3 CalculatePosition(float t) const = 0;
    virtual TPositionRotation CalculatePositionRotation(float t) const = 0;
    virtual Vec3 P0() const = 0;
    virtual void SetP0(Vec3 p) = 0;
    virtual Vec3 P1() const = 0;
    virtual void SetP1(Vec3 p) = 0;
    virtual Vec3 P2() const = 0;
    virtual void SetP2(Vec3 p) = 0;
};

using RailPtr = std::shared_ptr<IRailData>;

}  // namespace rr
