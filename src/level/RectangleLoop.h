#pragma once

#include <vector>

#include "field/RailSaveData.h"

namespace rr {

// The rail records of a rectangular loop round the cells from min to max
// (corners included), linked in travel order with the outside on the left:
// up the left column, along the top row, down the right column, back along the
// bottom. The first record is the cell min. Needs max.x > min.x and max.y > min.y.
std::vector<RailSaveData> RectangleLoop(Int2 min, Int2 max);

}  // namespace rr
