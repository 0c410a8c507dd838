/*
 * Compares a loaded field's live rails with its saved records and returns the first mismatch as
 * text. Check first walks the linked loop and marks its cells, then tests the saved rails against
 * those marks, and after that the saved borders and fakes against what the services hold. Equal
 * counts combined with a test for duplicates prove that two lists hold the same cells without
 * sorting either.
 */
#include "support/FieldInvariants.h"

#include <sstream>

#include "support/FieldFixture.h"

namespace rr::test {

namespace {

// Gives a text such as "cell twice on the loop at (3, 4)".
std::string Describe(const char* what, Int2 i) {
    std::ostringstream out;
    out << what << " at (" << i.x << ", " << i.y << ")";
    return out.str();
}

}  // namespace

// The mark vectors take their length from onLoop_, which needs both sizes first, so the members
// must stay declared in this order.
FieldInvariants::FieldInvariants(const FieldFixture& f)
    : f_(f),
      sizeX_(f.grid.SizeX()),
      sizeY_(f.grid.SizeY()),
      onLoop_(static_cast<std::size_t>(sizeX_ * sizeY_), 0),
      saved_(onLoop_.size(), 0),
      border_(onLoop_.size(), 0),
      waiting_(onLoop_.size(), 0),
      fake_(onLoop_.size(), 0) {}

std::string FieldInvariants::Check() {
    // A mark counts only if it equals the current epoch, so raising the epoch drops the marks of
    // the previous check without clearing the vectors. They start at 0 and the first check uses 1.
    ++epoch_;
    std::ostringstream why;
    const auto& live = f_.railManager.monoRailCollection;
    const std::size_t n = live.size();
    // This also guarantees that live.begin() below points at a rail.
    if (n < 4)
        return "fewer than four live rails";

    // The last added rail may be null or have lost its piece; any live rail serves as well, since
    // the walk must visit them all.
    IRailData* start = f_.railManager.LastAddedRail();
    if (!start || !live.count(start))
        start = const_cast<IRailData*>(live.begin()->first);
    IRailData* rail = start;
    // Exactly n steps, so a broken loop cannot keep the walk running. Each step must land on a
    // live rail and an unmarked cell.
    for (std::size_t k = 0; k < n; ++k) {
        const Int2 i = rail->Index();
        if (!live.count(rail))
            return Describe("a rail without a piece is linked into the loop", i);
        // The null test comes first because the back link is read through NextRail, and the step
        // below relies on it too.
        if (!rail->NextRail() || rail->NextRail()->PrevRail() != rail) {
            return Describe("NextRail.PrevRail is not the rail itself", i);
        }
        if (!Inside(i) || onLoop_[Flat(i)] == epoch_)
            return Describe("cell twice on the loop", i);
        onLoop_[Flat(i)] = epoch_;
        if (f_.State(i) != CellState::Rail)
            return Describe("a loop rail's cell is not Rail", i);
        rail = rail->NextRail();
        // With 8 live rails, being back at the start after 6 steps means that 2 rails lie outside
        // this loop.
        if (rail == start && k + 1 < n) {
            return Describe("the loop closes before visiting every live rail", i);
        }
    }
    if (rail != start)
        return Describe("the walk round the loop does not return", start->Index());
    if (f_.railFabric.lent != static_cast<std::int32_t>(n)) {
        why << f_.railFabric.lent << " pieces out on the field for " << n << " live rails";
        return why.str();
    }

    const CellsData& cells = f_.Saved().cellsData;
    // With the counts equal, every record on the loop and none repeated, the records cover the
    // whole loop.
    if (cells.rails.size() != n) {
        why << "saved rails " << cells.rails.size() << " for a loop of " << n;
        return why.str();
    }
    for (const RailSaveData& record : cells.rails) {
        if (!Inside(record.index) || onLoop_[Flat(record.index)] != epoch_) {
            return Describe("a saved rail is not on the loop", record.index);
        }
        if (saved_[Flat(record.index)] == epoch_)
            return Describe("a rail saved twice", record.index);
        saved_[Flat(record.index)] = epoch_;
        // Neighbours are compared by cell index, as the records hold indices and not rails.
        const IRailData* r = f_.railManager.GetRail(record.index);
        if (!r || r->NextRail()->Index() != record.nextNeighborIndex ||
            r->PrevRail()->Index() != record.prevNeighborIndex) {
            return Describe("a saved rail's links differ from the loop", record.index);
        }
    }

    const auto& borders = f_.borders.Borders();
    for (const auto& cell : borders)
        border_[Flat(cell->index)] = epoch_;
    if (cells.borders.size() != borders.size()) {
        why << "saved borders " << cells.borders.size() << " for " << borders.size() << " stored";
        return why.str();
    }
    for (const BorderSaveData& b : cells.borders) {
        if (!Inside(b.index) || border_[Flat(b.index)] != epoch_) {
            return Describe("a saved border is not in the border storage", b.index);
        }
        // Clearing the mark uses up the stored border, so a second record for the same cell fails
        // the test above.
        border_[Flat(b.index)] = 0;
    }

    // Counts distinct cells, so one that is both pending and planned counts once: 3 pending and 2
    // planned cells with one in common need 4 saved fakes.
    std::size_t waiting = 0;
    auto mark = [&](Int2 i) {
        if (waiting_[Flat(i)] != epoch_) {
            waiting_[Flat(i)] = epoch_;
            ++waiting;
        }
    };
    for (const auto& cell : f_.pending.PendingCells())
        mark(cell->index);
    for (const auto& planned : f_.fakes.fakeRails()) {
        mark(planned->index);
        if (planned->isComplete)
            return Describe("a built planned rail stayed in the storage", planned->index);
    }
    if (cells.fakes.size() != waiting) {
        why << "saved fakes " << cells.fakes.size() << " for " << waiting << " waiting cells";
        return why.str();
    }
    for (const Int2 i : cells.fakes) {
        if (!Inside(i) || waiting_[Flat(i)] != epoch_) {
            return Describe("a saved fake is neither pending nor planned", i);
        }
        // Without this test a repeated fake could hide a missing one, since the count would still
        // match.
        if (fake_[Flat(i)] == epoch_)
            return Describe("a fake saved twice", i);
        fake_[Flat(i)] = epoch_;
    }
    return {};
}

}  // namespace rr::test
