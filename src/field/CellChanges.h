#pragma once

#include <cstdint>
#include <vector>

#include "field/GridData.h"

namespace rr {

// The cells of one grid whose state or wave changed since the list was last cleared, each
// listed once, in the order of their first change, so that a look over the whole grid can
// follow the few cells that change instead of checking them all every frame. The cells tell
// it themselves once it is attached to them, and room for every cell is made on attaching, so
// a change in play never allocates. A cell tells one list only: the last attached to it.
class CellChanges {
  public:
    CellChanges() = default;
    ~CellChanges();
    CellChanges(const CellChanges&) = delete;
    CellChanges& operator=(const CellChanges&) = delete;

    // Leaves the grid attached before and follows every cell of this one, from an empty list.
    void Attach(const GridData& grid);
    void Detach();

    // The cells changed since the last Clear.
    const std::vector<GridCell*>& Changed() const { return changed_; }
    void Clear();
    // A cell's place in anything laid out over the attached grid column after column,
    // x * SizeY + y.
    std::size_t SlotOf(const GridCell& cell) const;

  private:
    friend class GridCell;

    void Note(GridCell& cell);

    GridData grid_;
    std::vector<GridCell*> changed_;
    // Whether a cell is in the list already, by x * SizeY + y.
    std::vector<std::uint8_t> listed_;
};

}  // namespace rr
