/*
 * Turns a captured border cell into territory and then grows the loop of rails around it. A cell
 * with two or more rails beside it becomes a rail at once; any other waits in the fake cell
 * storage as a planned rail, until later changes let it join alone or together with a planned rail
 * next to it. A new rail is spliced between two rails of the loop, and the stretch it replaces is
 * cut off and becomes territory. After a capture the planned rails are tried again, and
 * onFieldUpdate_ is raised once if the loop changed.
 */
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
    : borderChecker_(borderChecker),
      positionCellHelper_(positionCellHelper),
      railManager_(railManager),
      directionChecker_(directionChecker),
      fakeCellStorage_(fakeCellStorage),
      cellStateController_(cellStateController),
      log_(log),
      random_(random),
      fakeBlocks_(std::make_shared<BlockPool>(sizeof(FakeRail) + 64)) {
    settleDirs_.reserve(4);
    cellDirs_.reserve(4);
    pairCandidates_.reserve(8);
    gridSubscription_ =
        gridCreator.onGridCreated().Subscribe([this](const GridData& g) { SetFieldData(g); });
}

void FieldModifier::SetFieldData(const GridData& gridData) {
    gridData_ = gridData;
    pairsDirty_ = true;
    cellSize_ = gridData.gridProperties ? gridData.gridProperties->cellSize : 1.0f;
    const std::size_t cells =
        static_cast<std::size_t>(gridData_.SizeX()) * static_cast<std::size_t>(gridData_.SizeY());
    // One slot for each cell, holding the list position of its first planned rail; -1 means none,
    // and every slot is back at -1 between two scans.
    fakeHead_.assign(cells, -1);
}

void FieldModifier::MakeRoomForLoop(const LoopReach& reach) {
    fakeBlocks_->Reserve(reach.cells);
    fakeNext_.reserve(reach.cells);
}

void FieldModifier::AddPlayerCell(GridCell* gridCell) {
    if (!gridCell || !gridData_.Contains(gridCell->index))
        return;
    // The shared cell of the grid, which the storages hold.
    const GridCellPtr cell = gridData_.Ptr(gridCell->index);
    if (cell->GetCellState() != CellState::EnemyBorder)
        return;
    // Passing through Player takes the cell off the border storage; going straight from
    // EnemyBorder to Rail would leave it there, as SetState drops a border only on the way to
    // Player.
    cellStateController_.SetState(cell, CellState::Player);
    CheckCellToRail(cell, false);
    CheckAddedCells();
}

// Returns true only when a rail was built into the loop. With 0 or 1 rail beside the cell a
// planned rail is stored instead; ignoreFake stops that for a cell that has one already.
bool FieldModifier::CheckCellToRail(const GridCellPtr& cell, bool ignoreFake) {
    std::int32_t count = 0;
    directionChecker_.CheckConnectionsDirections(*cell, cellDirs_, count);
    if (count > 1)
        return CheckConnectionsRail(cell, count, cellDirs_);
    if (!ignoreFake)
        CheckUnconnectedRail(cell, count, cellDirs_);
    return false;
}

bool FieldModifier::CheckConnectionsRail(const GridCellPtr& cell, std::int32_t count,
                                         const std::vector<Direction>& dirs) {
    if (count <= 1 || dirs.size() < 2)
        return false;
    cellStateController_.SetState(cell, CellState::Rail);

    // An opposite pair of neighbours, if there is one, keeps the new rail straight.
    Direction c = dirs[0];
    Direction d = dirs[1];
    const std::int32_t n = static_cast<std::int32_t>(dirs.size());
    bool found = false;
    // The dot product of two unit steps is -1 for opposite ones, as (1, 0) and (-1, 0), and 0 for
    // a corner. With neighbours on two adjacent sides no pair is found and the first two
    // directions stay chosen.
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

    IRailData* from = railManager_.GetRail(cell->index + DirectionHelper::GetDirection(c));
    IRailData* to = railManager_.GetRail(cell->index + DirectionHelper::GetDirection(d));
    if (!from || !to)
        return false;

    const RailDirectionResults way = directionChecker_.CheckRailDirection(from, to);
    if (!way.Found()) {
        log_.Error(fmt::format("rail at {} not built: its rails {} and {} are not on one loop",
                               IndexText(cell->index), IndexText(from->Index()),
                               IndexText(to->Index())));
        return false;
    }
    IRailData* prev = way.prevMonoRail;
    IRailData* next = way.nextMonoRail;
    // Taken before relinking: afterwards prev->NextRail() is the new rail, and CutOff would start
    // there instead of at the old stretch.
    IRailData* first = prev->NextRail();

    const std::shared_ptr<RailInfo> rail =
        railManager_.MakeRail(cell->index, cell->centerPose, random_);
    rail->SetNextRail(next);
    rail->SetPrevRail(prev);
    rail->UpdateRailData();
    prev->SetNextRail(rail.get());
    next->SetPrevRail(rail.get());
    railManager_.AddRail(rail);
    railManager_.UpdateRail(prev);
    railManager_.UpdateRail(next);
    updateField_ = true;
    pairsDirty_ = true;
    ++loopChanges_;

    CutOff(first, way.steps);
    borderChecker_.CheckBorders(*rail);
    return true;
}

// Removes steps rails starting with first and hands their cells to the player. With steps 3 that
// is first and the two after it; with 0, when prev and next are linked directly, nothing is cut.
void FieldModifier::CutOff(IRailData* first, std::int32_t steps) {
    IRailData* rail = first;
    // The removed rails keep their old links, so relinking does not disturb this walk.
    for (std::int32_t k = 0; k < steps && rail; ++k) {
        // Read before RemoveRail, so that the walk does not touch a rail once it is removed.
        IRailData* following = rail->NextRail();
        const GridCellPtr& cell = positionCellHelper_.GetcellByPose(rail->position());
        if (cell)
            cellStateController_.SetState(cell, CellState::Player);
        railManager_.RemoveRail(rail);
        rail = following;
    }
}

// Stores a planned rail for the cell. With no rail beside it the neighbour stays null, and
// UpdateConnections fills it in once a rail appears there; until then the planned rail cannot
// pair.
void FieldModifier::CheckUnconnectedRail(const GridCellPtr& cell, std::int32_t /*count*/,
                                         const std::vector<Direction>& dirs) {
    const PoolAllocator<FakeRail> blocks(fakeBlocks_);
    FakeRailPtr fake =
        dirs.empty()
            ? std::allocate_shared<FakeRail>(blocks, cell->centerPose, cell->index)
            : std::allocate_shared<FakeRail>(
                  blocks,
                  railManager_.GetRail(cell->index + DirectionHelper::GetDirection(dirs[0])),
                  cell->centerPose, cell->index);
    fakeCellStorage_.AddCell(fake);
    pairsDirty_ = true;
}

void FieldModifier::UpdateConnections(FakeRail& frail, const std::vector<Direction>& dirs) {
    if (frail.neighbourRail() || dirs.empty())
        return;
    frail.SetNeighbourRail(
        railManager_.GetRail(frail.index + DirectionHelper::GetDirection(dirs[0])));
    pairsDirty_ = pairsDirty_ || frail.neighbourRail() != nullptr;
}

void FieldModifier::CheckFakeRails() {
    const std::vector<FakeRailPtr>& fakes = fakeCellStorage_.fakeRails();
    // The size check catches a list that grew or shrank without pairsDirty_ being set, as after
    // the removals in CheckAddedCells.
    if (!pairsDirty_ && fakes.size() == scannedFakes_)
        return;
    // Cleared before the scan, since a pair built during it sets the flag again and asks for
    // another scan.
    pairsDirty_ = false;
    scannedFakes_ = fakes.size();
    // Only planned rails on side-by-side cells can pair, so each one looks up its four
    // neighbouring cells instead of every other planned rail. They are asked in list order,
    // as a walk over the whole list would meet them. The planned rails of a cell are chained
    // from the cell's slot in list order; planned rails only stand on cells of the grid.
    fakeNext_.assign(fakes.size(), -1);
    // Walking backwards and putting each entry in front leaves the chain in list order: for
    // entries 2 and 5 on one cell, 5 goes in first, then 2 points to 5 and the head is 2.
    for (std::size_t j = fakes.size(); j-- > 0;) {
        const Int2 cell = fakes[j]->index;
        if (!gridData_.Contains(cell))
            continue;
        std::int32_t& head = fakeHead_[Slot(cell)];
        fakeNext_[j] = head;
        head = static_cast<std::int32_t>(j);
    }
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        FakeRail* item = fakes[i].get();
        if (item->isComplete || !item->neighbourRail())
            continue;
        pairCandidates_.clear();
        for (const Direction d : kOrthogonalDirections) {
            const Int2 cell = item->index + DirectionHelper::GetDirection(d);
            if (!gridData_.Contains(cell))
                continue;
            for (std::int32_t j = fakeHead_[Slot(cell)]; j >= 0;
                 j = fakeNext_[static_cast<std::size_t>(j)])
                pairCandidates_.push_back(static_cast<std::size_t>(j));
        }
        std::sort(pairCandidates_.begin(), pairCandidates_.end());
        for (const std::size_t j : pairCandidates_) {
            if (j == i)
                continue;
            FakeRail* other = fakes[j].get();
            if (other->isComplete || !other->neighbourRail())
                continue;
            // An earlier BuildPair in this inner loop may have completed item or dropped its
            // neighbour, and BuildPair needs both neighbours set.
            if (item->isComplete || !item->neighbourRail())
                break;
            if (glm::distance(item->position, other->position) == cellSize_)
                BuildPair(*item, *other);
        }
    }
    for (const FakeRailPtr& fake : fakes) {
        if (gridData_.Contains(fake->index))
            fakeHead_[Slot(fake->index)] = -1;
    }
}

void FieldModifier::BuildPair(FakeRail& item, FakeRail& other) {
    IRailData* from = item.neighbourRail();
    IRailData* to = other.neighbourRail();
    const RailDirectionResults way = directionChecker_.CheckRailDirection(from, to);
    if (!way.Found()) {
        log_.Error(fmt::format(
            "planned rails at {} and {} not built: their rails {} and {} are not on one loop",
            IndexText(item.index), IndexText(other.index), IndexText(from->Index()),
            IndexText(to->Index())));
        // A neighbour that was cut off is forgotten, so that UpdateConnections can look for
        // another; it leaves one that is set alone.
        DropStaleNeighbour(item);
        DropStaleNeighbour(other);
        return;
    }
    item.isComplete = true;
    other.isComplete = true;
    IRailData* prev = way.prevMonoRail;
    IRailData* next = way.nextMonoRail;
    // Written into a buffer of its own, since a pair is built in play, where nothing may
    // reach the heap.
    fmt::memory_buffer line;
    const Vec3 at = prev->position();
    fmt::format_to(std::back_inserter(line), "steps {} prev ({:.2f}, {:.2f}, {:.2f})", way.steps,
                   at.x, at.y, at.z);
    log_.Info(std::string_view(line.data(), line.size()));

    const std::shared_ptr<RailInfo> a = railManager_.MakeRail(item.index, item.position, random_);
    const std::shared_ptr<RailInfo> b = railManager_.MakeRail(other.index, other.position, random_);
    // The storages are not told: both cells were territory and stay listed as such.
    if (GridCell* cell = gridData_.At(item.index))
        cell->SetCellState(CellState::Rail);
    // Both cells must be Rail before CheckBorders runs, which would turn one on the inner side of
    // the other into territory.
    if (GridCell* cell = gridData_.At(other.index))
        cell->SetCellState(CellState::Rail);

    // Must come before the relinking below, while prev still leads into the old stretch.
    CutOff(prev->NextRail(), way.steps);

    // q is the new rail beside next and p the one beside prev, so the loop runs prev, p, q, next.
    // If item's neighbour is prev and other's is next, q is b and p is a.
    IRailData* q = other.neighbourRail() == next ? b.get() : a.get();
    IRailData* p = q == b.get() ? a.get() : b.get();
    q->SetNextRail(next);
    next->SetPrevRail(q);
    q->SetPrevRail(p);
    p->SetNextRail(q);
    p->SetPrevRail(prev);
    prev->SetNextRail(p);

    railManager_.AddRail(b);
    railManager_.AddRail(a);
    borderChecker_.CheckBorders(*b);
    borderChecker_.CheckBorders(*a);
    railManager_.UpdateRail(prev);
    railManager_.UpdateRail(next);
    updateField_ = true;
    pairsDirty_ = true;
    ++loopChanges_;
}

void FieldModifier::DropStaleNeighbour(FakeRail& frail) {
    IRailData* rail = frail.neighbourRail();
    if (!rail)
        return;
    // A rail that was cut off has had its cell turned into territory, so a cell that is not Rail
    // marks the neighbour as stale.
    const GridCell* cell = gridData_.At(rail->Index());
    if (!cell || cell->GetCellState() != CellState::Rail)
        frail.SetNeighbourRail(nullptr);
}

// Tries the unfinished planned rails in list order: a missing neighbour is looked up, pairs are
// built where possible, and a planned rail still open after that is tried alone.
void FieldModifier::CheckAddedCells() {
    const std::vector<FakeRailPtr>& fakes = fakeCellStorage_.fakeRails();
    // Nothing takes a planned rail off the list in this walk, and the grid's cells stay, so
    // both are used without holding a count on them.
    for (std::size_t i = 0; i < fakes.size(); ++i) {
        FakeRail* f = fakes[i].get();
        if (fakeCellStorage_.CheckFakeCompletion(*f) || !gridData_.Contains(f->index))
            continue;
        const GridCellPtr& cell = gridData_.Ptr(f->index);
        std::int32_t count = 0;
        const std::uint64_t changesBefore = loopChanges_;
        directionChecker_.CheckConnectionsDirections(*cell, settleDirs_, count);
        UpdateConnections(*f, settleDirs_);
        CheckFakeRails();
        if (f->isComplete)
            continue;
        // The neighbours found above still hold unless a pair was built in between.
        const bool built = loopChanges_ == changesBefore
                               ? count > 1 && CheckConnectionsRail(cell, count, settleDirs_)
                               : CheckCellToRail(cell, true);
        if (built)
            f->isComplete = true;
    }
    if (!updateField_)
        return;
    // Backwards, so that a removal does not shift entries still to be visited. The bound is
    // checked again because listeners of a removal may shorten the list further.
    for (std::size_t j = fakes.size(); j-- > 0;) {
        if (j >= fakes.size())
            continue;
        const FakeRailPtr f = fakes[j];
        if (fakeCellStorage_.CheckFakeCompletion(*f))
            fakeCellStorage_.RemoveCell(f);
    }
    // Cleared before the event, so that the reset cannot wipe out a loop change made by a
    // listener.
    updateField_ = false;
    onFieldUpdate_.Raise();
}

}  // namespace rr
