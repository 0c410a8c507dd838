#include "field/FieldModifier.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>
#include <memory>
#include <string_view>

#include "field/FakeRail.h"
#include "field/ICellStateController.h"
#include "field/IFakeCellStorage.h"
#include "field/IFieldBorderChecker.h"
#include "field/IFieldDirectionChecker.h"
#include "field/IFieldPositionCellHelper.h"
#include "field/IGridCreator.h"
#include "grid/DirectionHelper.h"
#include "platform/ILog.h"
#include "rails/IRailData.h"
#include "rails/IRailManager.h"
#include "rails/RailInfo.h"

namespace rr {

namespace {

std::string IndexText(Int2 i) {
    return fmt::format("({}, {})", i.x, i.y);
}

}  // namespace

FieldModifier::FieldModifier(IGridCreator& gridCreator, IRailManager& railManager,
                             IFieldDirectionChecker& directionChecker,
                             IFieldBorderChecker& borderChecker,
                             IFieldPositionCellHelper& positionCellHelper,
                             IFakeCellStorage& fakeCellStorage,
                             ICellStateController& cellStateController, ILog& log, Random& random)
    : _borderChecker(borderChecker),
      _positionCellHelper(positionCellHelper),
      _railManager(railManager),
      _directionChecker(directionChecker),
      _fakeCellStorage(fakeCellStorage),
      _cellStateController(cellStateController),
      _log(log),
      _random(random),
      _fakeBlocks(std::make_shared<BlockPool>(sizeof(FakeRail) + 64)) {
    _settleDirs.reserve(4);
    _cellDirs.reserve(4);
    _pairCandidates.reserve(8);
    _gridSubscription =
        gridCreator.onGridCreated().Subscribe([this](const GridData& g) { SetFieldData(g); });
}

void FieldModifier::SetFieldData(const GridData& gridData) {
    _gridData = gridData;
    _pairsDirty = true;
    cellSize = gridData.gridProperties ? gridData.gridProperties->CellSize : 1.0f;
    const std::size_t cells =
        static_cast<std::size_t>(_gridData.SizeX()) * static_cast<std::size_t>(_gridData.SizeY());
    _fakeHead.assign(cells, -1);
}

void FieldModifier::MakeRoomForLoop(const LoopReach& reach) {
    _fakeBlocks->Reserve(reach.cells);
    _fakeNext.reserve(reach.cells);
}

void FieldModifier::AddPlayerCell(GridCell* gridCell) {
    if (!gridCell || !_gridData.Contains(gridCell->index))
        return;
    // The shared cell of the grid, which the storages hold.
    const GridCellPtr cell = _gridData.Ptr(gridCell->index);
    if (cell->GetCellState() != CellState::EnemyBorder)
        return;
    _cellStateController.SetState(cell, CellState::Player);
    CheckCellToRail(cell, false);
    CheckAddedCells();
}

bool FieldModifier::CheckCellToRail(const GridCellPtr& cell, bool ignoreFake) {
    std::int32_t count = 0;
    _directionChecker.CheckConnectionsDirections(*cell, _cellDirs, count);
    if (count > 1)
        return CheckConnectionsRail(cell, count, _cellDirs);
    if (!ignoreFake)
        CheckUnconnectionRail(cell, count, _cellDirs);
    return false;
}

bool FieldModifier::CheckConnectionsRail(const GridCellPtr& cell, std::int32_t count,
                                         const std::vector<Direction>& dirs) {
    if (count <= 1 || dirs.size() < 2)
        return false;
    _cellStateController.SetState(cell, CellState::Rail);

    // An opposite pair of neighbours, if there is one, keeps the new rail straight.
    Direction c = dirs[0];
    Direction d = dirs[1];
    const std::int32_t n = static_cast<std::int32_t>(dirs.size());
    bool found = false;
    for (std::int32_t i = 0; i < n && !found; ++i) {
        for (std::int32_t j = n - 1; j >= 0; --j) {
            if (j == i)
                continue;
            const Int2 si = DirectionHelper::GetDirection(dirs[i]);
            const Int2 sj = DirectionHelper::GetDirection(dirs[j]);
            if (si.x * sj.x + si.y * sj.y == -1) {
                c = dirs[i];
                d = dirs[j];
                found = true;
                break;
            }
        }
    }

    IRailData* from = _railManager.Getrail(cell->index + DirectionHelper::GetDirection(c));
    IRailData* to = _railManager.Getrail(cell->index + DirectionHelper::GetDirection(d));
    if (!from || !to)
        return false;

    const RailDirectionResults way = _directionChecker.CheckRailDirection(from, to);
    if (!way.Found()) {
        _log.Error(fmt::format("rail at {} not built: its rails {} and {} are not on one loop",
                               IndexText(cell->index), IndexText(from->Index()),
                               IndexText(to->Index())));
        return false;
    }
    IRailData* prev = way.PrevMonoRail;
    IRailData* next = way.NeExtMonoRail;
    IRailData* first = prev->NextRail();

    const std::shared_ptr<RailInfo> rail =
        _railManager.MakeRail(cell->index, cell->centerPose, _random);
    rail->SetNextRail(next);
    rail->SetPrevRail(prev);
    rail->UpdateRailData();
    prev->SetNextRail(rail.get());
    next->SetPrevRail(rail.get());
    _railManager.AddRail(rail);
    _railManager.UpdateRail(prev);
    _railManager.UpdateRail(next);
    updateField = true;
    _pairsDirty = true;
    ++_loopChanges;

    CutOff(first, way.steps);
    _borderChecker.CheckBorders(*rail);
    return true;
}

void FieldModifier::CutOff(IRailData* first, std::int32_t steps) {
    IRailData* rail = first;
    // The removed rails keep their old links, so relinking does not disturb this walk.
    for (std::int32_t k = 0; k < steps && rail; ++k) {
        IRailData* following = rail->NextRail();
        const GridCellPtr& cell = _positionCellHelper.GetcellByPose(rail->position());
        if (cell)
            _cellStateController.SetState(cell, CellState::Player);
        _railManager.RemoveRail(rail);
        rail = following;
    }
}

void FieldModifier::CheckUnconnectionRail(const GridCellPtr& cell, std::int32_t /*count*/,
                                          const std::vector<Direction>& dirs) {
    const PoolAllocator<FakeRail> blocks(_fakeBlocks);
    FakeRailPtr fake =
        dirs.empty()
            ? std::allocate_shared<FakeRail>(blocks, cell->centerPose, cell->index)
            : std::allocate_shared<FakeRail>(
                  blocks,
                  _railManager.Getrail(cell->index + DirectionHelper::GetDirection(dirs[0])),
                  cell->centerPose, cell->index);
    _fakeCellStorage.AddCell(fake);
    _pairsDirty = true;
}

void FieldModifier::UpdateConnections(FakeRail& frail, const std::vector<Direction>& dirs) {
    if (frail.neighbourRail() || dirs.empty())
        return;
    frail.SetNeighbourRail(
        _railManager.Getrail(frail.index + DirectionHelper::GetDirection(dirs[0])));
    _pairsDirty = _pairsDirty || frail.neighbourRail() != nullptr;
}

void FieldModifier::CheckFakeRails() {
    const std::vector<FakeRailPtr>& fakes = _fakeCellStorage.fakeRails();
    if (!_pairsDirty && fakes.size() == _scannedFakes)
        return;
    _pairsDirty = false;
    _scannedFakes = fakes.size();
    // Only planned rails on side-by-side cells can pair, so each one looks up its four
    // neighbouring cells instead of every other planned rail. They are asked in list order,
    // as a walk over the whole list would meet them. The planned rails of a cell are chained
    // from the cell's slot in list order; planned rails only stand on cells of the grid.
    _fakeNext.assign(fakes.size(), -1);
    for (std::size_t j = fakes.size(); j-- > 0;) {
        const Int2 cell = fakes[j]->index;
        if (!_gridData.Contains(cell))
            continue;
        std::int32_t& head = _fakeHead[Slot(cell)];
        _fakeNext[j] = head;
        head = static_cast<std::int32_t>(j);
    }
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        FakeRail* item = fakes[i].get();
        if (item->isComplete || !item->neighbourRail())
            continue;
        _pairCandidates.clear();
        for (const Direction d : kOrthogonalDirections) {
            const Int2 cell = item->index + DirectionHelper::GetDirection(d);
            if (!_gridData.Contains(cell))
                continue;
            for (std::int32_t j = _fakeHead[Slot(cell)]; j >= 0;
                 j = _fakeNext[static_cast<std::size_t>(j)])
                _pairCandidates.push_back(static_cast<std::size_t>(j));
        }
        std::sort(_pairCandidates.begin(), _pairCandidates.end());
        for (const std::size_t j : _pairCandidates) {
            if (j == i)
                continue;
            FakeRail* other = fakes[j].get();
            if (other->isComplete || !other->neighbourRail())
                continue;
            if (item->isComplete || !item->neighbourRail())
                break;
            if (glm::distance(item->position, other->position) == cellSize)
                BuildPair(*item, *other);
        }
    }
    for (const FakeRailPtr& fake : fakes) {
        if (_gridData.Contains(fake->index))
            _fakeHead[Slot(fake->index)] = -1;
    }
}

void FieldModifier::BuildPair(FakeRail& item, FakeRail& other) {
    IRailData* from = item.neighbourRail();
    IRailData* to = other.neighbourRail();
    const RailDirectionResults way = _directionChecker.CheckRailDirection(from, to);
    if (!way.Found()) {
        _log.Error(fmt::format(
            "planned rails at {} and {} not built: their rails {} and {} are not on one loop",
            IndexText(item.index), IndexText(other.index), IndexText(from->Index()),
            IndexText(to->Index())));
        DropStaleNeighbour(item);
        DropStaleNeighbour(other);
        return;
    }
    item.isComplete = true;
    other.isComplete = true;
    IRailData* prev = way.PrevMonoRail;
    IRailData* next = way.NeExtMonoRail;
    // Written into a buffer of its own, since a pair is built in play, where nothing may
    // reach the heap.
    fmt::memory_buffer line;
    const Vec3 at = prev->position();
    fmt::format_to(std::back_inserter(line), "steps {} prev ({:.2f}, {:.2f}, {:.2f})", way.steps,
                   at.x, at.y, at.z);
    _log.Info(std::string_view(line.data(), line.size()));

    const std::shared_ptr<RailInfo> a = _railManager.MakeRail(item.index, item.position, _random);
    const std::shared_ptr<RailInfo> b = _railManager.MakeRail(other.index, other.position, _random);
    // The storages are not told: both cells were territory and stay listed as such.
    if (GridCell* cell = _gridData.At(item.index))
        cell->SetCellState(CellState::Rail);
    if (GridCell* cell = _gridData.At(other.index))
        cell->SetCellState(CellState::Rail);

    CutOff(prev->NextRail(), way.steps);

    IRailData* q = other.neighbourRail() == next ? b.get() : a.get();
    IRailData* p = q == b.get() ? a.get() : b.get();
    q->SetNextRail(next);
    next->SetPrevRail(q);
    q->SetPrevRail(p);
    p->SetNextRail(q);
    p->SetPrevRail(prev);
    prev->SetNextRail(p);

    _railManager.AddRail(b);
    _railManager.AddRail(a);
    _borderChecker.CheckBorders(*b);
    _borderChecker.CheckBorders(*a);
    _railManager.UpdateRail(prev);
    _railManager.UpdateRail(next);
    updateField = true;
    _pairsDirty = true;
    ++_loopChanges;
}

void FieldModifier::DropStaleNeighbour(FakeRail& frail) {
    IRailData* rail = frail.neighbourRail();
    if (!rail)
        return;
    const GridCell* cell = _gridData.At(rail->Index());
    if (!cell || cell->GetCellState() != CellState::Rail)
        frail.SetNeighbourRail(nullptr);
}

void FieldModifier::CheckAddedCells() {
    const std::vector<FakeRailPtr>& fakes = _fakeCellStorage.fakeRails();
    // Nothing takes a planned rail off the list in this walk, and the grid's cells stay, so
    // both are used without holding a count on them.
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        FakeRail* f = fakes[i].get();
        if (_fakeCellStorage.CheclFakeComplition(*f) || !_gridData.Contains(f->index))
            continue;
        const GridCellPtr& cell = _gridData.Ptr(f->index);
        std::int32_t count = 0;
        const std::uint64_t changesBefore = _loopChanges;
        _directionChecker.CheckConnectionsDirections(*cell, _settleDirs, count);
        UpdateConnections(*f, _settleDirs);
        CheckFakeRails();
        if (f->isComplete)
            continue;
        // The neighbours found above still hold unless a pair was built in between.
        const bool built = _loopChanges == changesBefore
                               ? count > 1 && CheckConnectionsRail(cell, count, _settleDirs)
                               : CheckCellToRail(cell, true);
        if (built)
            f->isComplete = true;
    }
    if (!updateField)
        return;
    for (std::size_t j = fakes.size(); j-- > 0;) {
        if (j >= fakes.size())
            continue;
        const FakeRailPtr f = fakes[j];
        if (_fakeCellStorage.CheclFakeComplition(*f))
            _fakeCellStorage.RemoveCell(f);
    }
    updateField = false;
    _onFieldUpdate.Raise();
}

}  // namespace rr
