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
        return GridData(gridCells, fieldProperty);
    oldX = GridSizeX;
    oldY = GridSizeY;
    GridSizeX = fieldProperty->GridSizeX;
    GridSizeY = fieldProperty->GridSizeY;
    startPose = fieldProperty->StartPose;
    cellSize = fieldProperty->CellSize;
    offset = fieldProperty->offset;
    if (gridCells && GridSizeX == oldX && GridSizeY == oldY) {
        ReuseGrid();
    } else {
        BuildNewGrid();
    }
    GridData data(gridCells, fieldProperty);
    onGridCreated_.Raise(data);
    return data;
}

void GridCreator::BuildNewGrid() {
    auto cells = std::make_shared<CellArray>(ArraySize(GridSizeX),
                                             std::vector<GridCellPtr>(ArraySize(GridSizeY)));
    const float half = cellSize * 0.5f;
    // The integer division comes first: an even size puts the anchor half a cell off centre.
    offset.x = half + cellSize * static_cast<float>((GridSizeX - 1) / 2);
    offset.y = half + cellSize * static_cast<float>((GridSizeY - 1) / 2);
    // The cells lie side by side in one block, column after column, that every cell pointer
    // keeps alive: the walks over the whole grid each frame then read memory in order instead
    // of chasing one allocation per cell.
    auto block = std::make_shared<std::vector<GridCell>>();
    block->reserve(ArraySize(GridSizeX) * ArraySize(GridSizeY));
    for (std::int32_t x = 0; x < GridSizeX; ++x) {
        for (std::int32_t y = 0; y < GridSizeY; ++y) {
            const Vec3 center(startPose.x + cellSize * static_cast<float>(x) - offset.x, 0.0f,
                              cellSize * static_cast<float>(y) + startPose.y - offset.y);
            GridCell& cell = block->emplace_back(center, half, Int2(x, y));
            (*cells)[x][y] = GridCellPtr(block, &cell);
        }
    }
    gridCells = std::move(cells);
}

void GridCreator::ReuseGrid() {
    // A new array, so holders of the previous grid data keep theirs; the cells are the same.
    auto cells = std::make_shared<CellArray>(*gridCells);
    for (auto& column : *cells) {
        for (auto& cell : column) {
            if (cell)
                cell->Refresh();
        }
    }
    gridCells = std::move(cells);
}

}  // namespace rr
