#pragma once

#include <cstdint>
#include <vector>

#include "field/RailDirectionResults.h"
#include "grid/Direction.h"

namespace rr {

class GridCell;
class IRailData;

// The two geometric questions of the loop re-routing.
class IFieldDirectionChecker {
  public:
    virtual ~IFieldDirectionChecker() = default;
    // Which of the cell's four neighbours, in the order Up, Down, Left, Right, are
    // rail cells. The list is cleared first, so a caller can reuse one buffer.
    virtual void CheckConnectionsDirections(const GridCell& gridCell,
                                            std::vector<Direction>& connectionDirs,
                                            std::int32_t& connectionsCount) = 0;
    // The shorter way round the loop between two rails; not Found() when the two are
    // not on one closed loop.
    virtual RailDirectionResults CheckRailDirection(IRailData* from, IRailData* to) = 0;
};

}  // namespace rr
