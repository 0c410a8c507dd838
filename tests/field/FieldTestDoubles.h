#pragma once

#include <memory>
#include <vector>

#include "field/GridCell.h"
#include "field/IGridCreator.h"
#include "rails/IRailData.h"

namespace rr::test {

// A grid creator that announces an empty grid of the given dimensions.
class AnnouncingGridCreator final : public IGridCreator {
  public:
    // Listeners run before this returns, and they receive the same data the caller gets. The cell
    // array is empty whatever size the property names.
    GridData CreateGrid(const FieldPropertyPtr& fieldProperty) override {
        GridData data(std::make_shared<CellArray>(), fieldProperty);
        created.Raise(data);
        return data;
    }
    Event<const GridData&>& onGridCreated() override { return created; }

    Event<const GridData&> created;
};

// A rail that is nothing but its cell and its neighbours' cells; the save data reads no more.
class IndexRail final : public IRailData {
  public:
    IndexRail(Int2 index, Int2 next, Int2 prev) : index_(index), next_(next), prev_(prev) {}
    RailType GetRailType() const override { return RailType{}; }
    Vec3 position() const override { return Vec3{}; }
    std::int32_t angle() const override { return 0; }
    bool IsInverted() const override { return false; }
    void SetIsInverted(bool) override {}
    void UpdateRailData() override {}
    // The neighbours exist as indexes alone: NextRailIndex and PrevRailIndex give their cells,
    // while the rail pointers stay null and their setters do nothing.
    IRailData* NextRail() const override { return nullptr; }
    void SetNextRail(IRailData*) override {}
    IRailData* PrevRail() const override { return nullptr; }
    void SetPrevRail(IRailData*) override {}
    Vec3 GetPlayerBorderPoint() const override { return Vec3{}; }
    // The span points into this rail, so it must not outlive it.
    std::span<const Vec3> GetOutsideDirection() const override { return outside_; }
    Vec3 GetRandomPropDirection() override { return Vec3{}; }
    Int2 Index() const override { return index_; }
    void SetIndex(Int2 index) override { index_ = index; }
    Int2 NextRailIndex() const override { return next_; }
    Int2 PrevRailIndex() const override { return prev_; }
    Vec3 CalculatePosition(float) const override { return Vec3{}; }
    TPositionRotation CalculatePositionRotation(float) const override { return {}; }
    Vec3 P0() const override { return Vec3{}; }
    void SetP0(Vec3) override {}
    Vec3 P1() const override { return Vec3{}; }
    void SetP1(Vec3) override {}
    Vec3 P2() const override { return Vec3{}; }
    void SetP2(Vec3) override {}

  private:
    Int2 index_, next_, prev_;
    std::vector<Vec3> outside_;
};

// Each call makes a new object, so two cells of the same index are equal by index but not by
// address. The index y becomes the z coordinate: (3, 4) lies at (3, 0, 4).
inline GridCellPtr Cell(Int2 index, std::int32_t enemyCount = 0) {
    auto cell = std::make_shared<GridCell>(
        Vec3{static_cast<float>(index.x), 0.0f, static_cast<float>(index.y)}, 0.5f, index);
    cell->enemyCount = enemyCount;
    return cell;
}

}  // namespace rr::test
