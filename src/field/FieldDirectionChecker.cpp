/*
 * Reads how rails relate, both on the grid and along the loop. One check lists the directions in
 * which a cell has a rail beside it; the other walks the NextRail links from each of two rails to
 * the other and returns the pair ordered along the shorter way, with the number of rails lying
 * between them. Both rely on the grid last announced by the grid creator or set through
 * SetFieldData.
 */
#include "field/FieldDirectionChecker.h"

#include "field/IGridCreator.h"
#include "grid/DirectionHelper.h"
#include "rails/IRailData.h"

namespace rr {

FieldDirectionChecker::FieldDirectionChecker(IGridCreator& gridCreator) {
    gridSubscription_ =
        gridCreator.onGridCreated().Subscribe([this](const GridData& g) { SetFieldData(g); });
}

void FieldDirectionChecker::SetFieldData(const GridData& gridData) {
    gridData_ = gridData;
    gridSizeX_ = gridData.gridProperties ? gridData.gridProperties->gridSizeX : 0;
    gridSizeY_ = gridData.gridProperties ? gridData.gridProperties->gridSizeY : 0;
}

void FieldDirectionChecker::CheckConnectionsDirections(const GridCell& gridCell,
                                                       std::vector<Direction>& connectionDirs,
                                                       std::int32_t& connectionsCount) {
    connectionDirs.clear();
    connectionsCount = 0;
    for (const Direction d : kOrthogonalDirections) {
        const Int2 n = gridCell.index + DirectionHelper::GetDirection(d);
        if (n.x < 0 || n.x >= gridSizeX_ || n.y < 0 || n.y >= gridSizeY_)
            continue;
        const GridCell* cell = gridData_.At(n);
        if (cell && cell->GetCellState() == CellState::Rail) {
            connectionDirs.push_back(d);
            ++connectionsCount;
        }
    }
}

std::int32_t FieldDirectionChecker::StepsTo(IRailData* from, IRailData* to) const {
    const std::int64_t limit =
        static_cast<std::int64_t>(gridData_.SizeX()) * static_cast<std::int64_t>(gridData_.SizeY());
    IRailData* rail = from;
    for (std::int64_t n = 1; n <= limit; ++n) {
        rail = rail->NextRail();
        if (!rail)
            return -1;
        if (rail == to)
            return static_cast<std::int32_t>(n);
    }
    return -1;
}

RailDirectionResults FieldDirectionChecker::CheckRailDirection(IRailData* from, IRailData* to) {
    // An empty result stands for rails that are missing, the same or not on one loop.
    if (!from || !to || from == to)
        return {};
    // On one closed loop, the steps from `from` to the rail before `to` are one less
    // than the steps from `from` to `to`; both walks must succeed for the two rails
    // to share a loop.
    const std::int32_t toSteps = StepsTo(from, to);
    if (toSteps < 0)
        return {};
    const std::int32_t fromSteps = StepsTo(to, from);
    if (fromSteps < 0)
        return {};
    const std::int32_t a = toSteps - 1;
    const std::int32_t b = fromSteps - 1;
    // On a loop of 10 where `to` is 3 steps after `from`, toSteps is 3 and fromSteps 7, so a is 2
    // and b is 6 and the way from `from` wins; on a tie the way from `to` does.
    if (a < b)
        return RailDirectionResults(from, to, a);
    return RailDirectionResults(to, from, b);
}

}  // namespace rr
