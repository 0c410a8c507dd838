#include "field/CellChanges.h"

namespace rr {

namespace {

template <typename Fn>
void ForEachCellOf(const GridData& grid, Fn&& fn) {
    for (std::int32_t x = 0; x < grid.SizeX(); ++x) {
        for (std::int32_t y = 0; y < grid.SizeY(); ++y) {
            if (GridCell* cell = grid.At(Int2(x, y)))
                fn(*cell);
        }
    }
}

}  // namespace

CellChanges::~CellChanges() {
    Detach();
}

void CellChanges::Attach(const GridData& grid) {
    Detach();
    grid_ = grid;
    const std::size_t count =
        static_cast<std::size_t>(grid.SizeX()) * static_cast<std::size_t>(grid.SizeY());
    changed_.reserve(count);
    listed_.assign(count, 0);
    ForEachCellOf(grid_, [this](GridCell& cell) { cell.changes_ = this; });
}

void CellChanges::Detach() {
    // A cell that another list has taken over since stays with that list.
    ForEachCellOf(grid_, [this](GridCell& cell) {
        if (cell.changes_ == this)
            cell.changes_ = nullptr;
    });
    grid_ = GridData();
    changed_.clear();
    listed_.clear();
}

std::size_t CellChanges::SlotOf(const GridCell& cell) const {
    return static_cast<std::size_t>(cell.index.x) * static_cast<std::size_t>(grid_.SizeY()) +
           static_cast<std::size_t>(cell.index.y);
}

void CellChanges::Clear() {
    for (const GridCell* cell : changed_)
        listed_[SlotOf(*cell)] = 0;
    changed_.clear();
}

void CellChanges::Note(GridCell& cell) {
    // Only the attached grid's cells point here; one put into another grid by hand is not listed.
    if (grid_.At(cell.index) != &cell)
        return;
    std::uint8_t& listed = listed_[SlotOf(cell)];
    if (listed)
        return;
    listed = 1;
    changed_.push_back(&cell);
}

}  // namespace rr
