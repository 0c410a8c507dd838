#pragma once

#include <cstdint>

#include "field/GridData.h"
#include "field/IFieldPositionCellHelper.h"
#include "platform/Vec.h"

namespace rr {

class ILog;

// Maps world positions to cells and back through the dimensions stored with the field, not
// through the grid creator's own copy.
class FieldPositionCellHelper : public IFieldPositionCellHelper {
  public:
    explicit FieldPositionCellHelper(ILog& log);

    void SetGridData(const GridData& fieldData) override;
    const GridCellPtr& GetcellByPose(const Vec3& pose) const override;
    Vec2 PositionToCellIndex(const Vec3& pose) const override;
    Vec3 IndexToPosition(Int2 index) const override;

  private:
    GridData gridData_;
    Vec2 offset_{0.0f, 0.0f};
    Vec2 startPose_{0.0f, 0.0f};
    float cellSize_ = 1.0f;
    std::int32_t gridSizeX_ = 0;
    std::int32_t gridSizeY_ = 0;
    ILog& log_;
    // What GetcellByPose hands out when there is no cell.
    const GridCellPtr noCell_;
};

}  // namespace rr
