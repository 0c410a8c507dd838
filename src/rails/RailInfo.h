#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Int2.h"
#include "platform/Random.h"
#include "platform/Vec.h"
#include "rails/IGridObject.h"
#include "rails/IRailData.h"
#include "rails/RailType.h"
#include "rails/TPositionRotation.h"

namespace rr {

// The data of one rail of the loop: its cell, its two neighbours and everything derived from
// them. A plain data object; the drawn piece lives elsewhere.
class RailInfo : public IRailData, public IGridObject {
  public:
    // A rail placed between two existing rails; its shape is derived at once.
    RailInfo(Int2 index, Vec3 pose, IRailData* nextRail, IRailData* prevRail, Random& random);
    // A rail whose links the caller sets before it runs UpdateRailData.
    RailInfo(Int2 index, Vec3 pose, Random& random);
    // As above, with a heading given by the level-authoring tools.
    RailInfo(Int2 index, Vec3 pose, std::int32_t angle, Random& random);

    // Rails are compared by identity, so they are never copied.
    RailInfo(const RailInfo&) = delete;
    RailInfo& operator=(const RailInfo&) = delete;

    RailType GetRailType() const override { return railType_; }
    Vec3 position() const override { return position_; }
    std::int32_t angle() const override { return angle_; }
    bool IsInverted() const override { return isInverted_; }
    void SetIsInverted(bool inverted) override { isInverted_ = inverted; }
    void UpdateRailData() override;
    IRailData* NextRail() const override { return nextRail_; }
    void SetNextRail(IRailData* rail) override;
    IRailData* PrevRail() const override { return prevRail_; }
    void SetPrevRail(IRailData* rail) override;
    Vec3 GetPlayerBorderPoint() const override;
    std::span<const Vec3> GetOutsideDirection() const override {
        return std::span<const Vec3>(outsideDirections.data(), outsideCount);
    }
    Vec3 GetRandomPropDirection() override;
    Int2 Index() const override { return index_; }
    void SetIndex(Int2 index) override { index_ = index; }
    Int2 NextRailIndex() const override { return nextRailIndex_; }
    Int2 PrevRailIndex() const override { return prevRailIndex_; }
    Vec3 CalculatePosition(float t) const override;
    TPositionRotation CalculatePositionRotation(float t) const override;
    Vec3 P0() const override { return p0_; }
    void SetP0(Vec3 p) override { p0_ = p; }
    Vec3 P1() const override { return p1_; }
    void SetP1(Vec3 p) override { p1_ = p; }
    Vec3 P2() const override { return p2_; }
    void SetP2(Vec3 p) override { p2_ = p; }

    // Fills IsInverted, the outside directions and the prop-direction bounds from the
    // current shape, heading and previous rail.
    void CheckInverted();
    // Places the three curve control points from the current position and heading.
    void SetupVectorsPoint();

  private:
    IRailData* nextRail_ = nullptr;
    IRailData* prevRail_ = nullptr;
    Int2 index_;
    Vec3 p0_{0.0f, 0.0f, 0.0f};
    Vec3 p1_{0.0f, 0.0f, 0.0f};
    Vec3 p2_{0.0f, 0.0f, 0.0f};
    Int2 nextRailIndex_;
    Int2 prevRailIndex_;

  public:
    // The two bounds of the range prop directions are drawn from.
    Vec3 minOutsidePropDirection{0.0f, 0.0f, 0.0f};
    Vec3 maxOutSidePropDirection{0.0f, 0.0f, 0.0f};

  private:
    Vec3 position_{0.0f, 0.0f, 0.0f};
    std::int32_t angle_ = 0;
    bool isInverted_ = false;

  public:
    // Unit directions away from the territory, the first outsideCount of them, refilled in
    // place by CheckInverted. Kept in the rail itself, so that a new rail needs no more heap.
    std::array<Vec3, 3> outsideDirections{};
    std::size_t outsideCount = 0;

  private:
    RailType railType_ = RailType::Straight;
    Random* random_;
};

}  // namespace rr
