#pragma once

#include <cstdint>
#include <memory>

#include "field/GridData.h"
#include "field/IGridCreator.h"
#include "platform/Event.h"
#include "platform/Vec.h"

namespace rr {

class IFieldPositionCellHelper;

// Builds the cells of each level's grid. A level of the same size as the one before keeps
// the cell objects, so everything that holds a cell keeps holding the right one.
class GridCreator : public IGridCreator {
  public:
    // The position helper is subscribed first, so it is the first to hear of a new grid.
    explicit GridCreator(IFieldPositionCellHelper& fieldPositionCellHelper);

    GridData CreateGrid(const FieldPropertyPtr& fieldProperty) override;
    Event<const GridData&>& onGridCreated() override { return onGridCreated_; }

  private:
    void BuildNewGrid();
    void ReuseGrid();

    float cellSize_ = 1.0f;
    std::int32_t gridSizeX_ = 10;
    std::int32_t gridSizeY_ = 10;
    std::shared_ptr<const CellArray> gridCells_;
    Vec2 offset_{0.0f, 0.0f};
    Vec2 startPose_{0.0f, 0.0f};
    Event<const GridData&> onGridCreated_;
    std::int32_t oldX_ = 0;
    std::int32_t oldY_ = 0;
};

}  // namespace rr
