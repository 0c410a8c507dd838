/*
 * Reports a changed cell to its list, which must be set.
 */
#include "field/GridCell.h"

#include "field/CellChanges.h"

namespace rr {

void GridCell::NoteChange() {
    changes_->Note(*this);
}

}  // namespace rr
