#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "field/FieldProperty.h"
#include "field/GridCell.h"

namespace rr {

// The cells of one grid, indexed [x][y].
using CellArray = std::vector<std::vector<GridCellPtr>>;

// A grid and the dimensions it was built from. Cheap to copy: both parts are shared.
struct GridData {
    GridData() = default;
    GridData(std::shared_ptr<const CellArray> grid, FieldPropertyPtr gridProperties)
        : grid(std::move(grid)), gridProperties(std::move(gridProperties)) {}

    std::int32_t SizeX() const { return grid ? static_cast<std::int32_t>(grid->size()) : 0; }
    std::int32_t SizeY() const {
        return grid && !grid->empty() ? static_cast<std::int32_t>((*grid)[0].size()) : 0;
    }
    bool Contains(Int2 i) const { return i.x >= 0 && i.y >= 0 && i.x < SizeX() && i.y < SizeY(); }
    // The cell at i, or nullptr outside the grid.
    GridCell* At(Int2 i) const { return Contains(i) ? (*grid)[i.x][i.y].get() : nullptr; }
    const GridCellPtr& Ptr(Int2 i) const { return (*grid)[i.x][i.y]; }

    std::shared_ptr<const CellArray> grid;
    FieldPropertyPtr gridProperties;
};

}  // namespace rr
