#include "field/GridCreator.h"

#include <algorithm>
#include <cstddef>

#include "field/IFieldPositionCellHelper.h"

namespace rr {

namespace {

// A negative size read from a damaged field text gives an empty array instead of a failed
// allocation.
std::size_t ArraySize(std::int32_t n) {
    return static_cast<std::size_t>(std::max(n, 0));
}

}  // namespace

GridCreator::GridCreator(IFieldPositionCellHelper& fieldPositionCellHelper) {
    onGridCreated_.Subscribe([&fieldPositionCellHelper](const GridData& data) {
        fieldPositionCellHelper.SetGridData(data);
    });
}

GridData GridCreator::CreateGrid(const FieldPropertyPtr& fieldProperty) {
    if (!fieldProperty)
        return GridData(gridCells_, fieldProperty);
    oldX_ = gridSizeX_;
    oldY_ = gridSizeY_;
    gridSizeX_ = fieldProperty->gridSizeX;
    gridSizeY_ = fieldProperty->gridSizeY;
    startPose_ = fieldProperty->startPose;
    cellSize_ = fieldProperty->cellSize;
    offset_ = fieldProperty->offset;
    if (gridCells_ && gridSizeX_ == oldX_ && gridSizeY_ == oldY_) {
        ReuseGrid();
    } else {
        BuildNewGrid();
    }
    GridData data(gridCells_, fieldProperty);
    onGridCreated_.Raise(data);
    return data;
}

void GridCreator::BuildNewGrid() {
    auto cells = std::make_shared<CellArray>(ArraySize(gridSizeX_),
                                             std::vector<GridCellPtr>(ArraySize(gridSizeY_)));
    const float half = cellSize_ * 0.5f;
    // The integer division comes first: an even size puts the anchor half a cell off centre.
    offset_.x = half + cellSize_ * static_cast<float>((gridSizeX_ - 1) / 2);
    offset_.y = half + cellSize_ * static_cast<float>((gridSizeY_ - 1) / 2);
    // The cells lie side by side in one block, column after column, that every cell pointer
    // keeps alive: the walks over the whole grid each frame then read memory in order instead
    // of chasing one allocation per cell.
    auto block = std::make_shared<std::vector<GridCell>>();
    block->reserve(ArraySize(gridSizeX_) * ArraySize(gridSizeY_));
    for (std::int32_t x = 0; x < gridSizeX_; ++x) {
        for (std::int32_t y = 0; y < gridSizeY_; ++y) {
            const Vec3 center(startPose_.x + cellSize_ * static_cast<float>(x) - offset_.x, 0.0f,
                              cellSize_ * static_cast<float>(y) + startPose_.y - offset_.y);
            GridCell& cell = block->emplace_back(center, half, Int2(x, y));
            (*cells)[x][y] = GridCellPtr(block, &cell);
        }
    }
    gridCells_ = std::move(cells);
}

void GridCreator::ReuseGrid() {
    // A new array, so holders of the previous grid data keep theirs; the cells are the same.
    auto cells = std::make_shared<CellArray>(*gridCells_);
    for (auto& column : *cells) {
        for (auto& cell : column) {
            if (cell)
                cell->Refresh();
        }
    }
    gridCells_ = std::move(cells);
}

}  // namespace rr
