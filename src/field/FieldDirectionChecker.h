#pragma once

#include <cstdint>

#include "field/GridData.h"
#include "field/IFieldDirectionChecker.h"
#include "platform/Subscription.h"

namespace rr {

class IGridCreator;

class FieldDirectionChecker final : public IFieldDirectionChecker {
  public:
    explicit FieldDirectionChecker(IGridCreator& gridCreator);

    void CheckConnectionsDirections(const GridCell& gridCell,
                                    std::vector<Direction>& connectionDirs,
                                    std::int32_t& connectionsCount) override;
    // Each walk along the NextRail links is bounded by the number of cells of the
    // grid, which no loop can exceed since every rail has a cell of its own; a rail
    // that was cut off the loop keeps its old links, and a walk from or to it would
    // otherwise never end.
    RailDirectionResults CheckRailDirection(IRailData* from, IRailData* to) override;

    void SetFieldData(const GridData& gridData);

  private:
    // The NextRail steps from `from` to `to`, or -1 when `to` is not met in time.
    std::int32_t StepsTo(IRailData* from, IRailData* to) const;

    std::int32_t gridSizeX_ = 0;
    std::int32_t gridSizeY_ = 0;
    GridData gridData_;
    Subscription gridSubscription_;
};

}  // namespace rr
