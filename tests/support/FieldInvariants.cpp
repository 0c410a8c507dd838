/*
 * Cross-checks a loaded fixture after a step and reports the first disagreement as text. Check
 * first walks the loop and marks its cells, then compares the saved rails with those marks, and
 * last matches the saved borders and fakes against their storages. The later stages rely on the
 * earlier ones, because the rail links are followed freely once the walk has proved them.
 */
#include "support/FieldInvariants.h"

#include <sstream>

#include "support/FieldFixture.h"

namespace rr::test {

namespace {

std::string Describe(const char* what, Int2 i) {
    std::ostringstream out;
    out << what << " at (" << i.x << ", " << i.y << ")";
    return out.str();
}

}  // namespace

// The grid size is read once and every mark list is sized from it, which is why the field must be
// loaded before.
FieldInvariants::FieldInvariants(const FieldFixture& f)
    : _f(f),
      _sizeX(f.grid.SizeX()),
      _sizeY(f.grid.SizeY()),
      _onLoop(static_cast<std::size_t>(_sizeX * _sizeY), 0),
      _saved(_onLoop.size(), 0),
      _border(_onLoop.size(), 0),
      _waiting(_onLoop.size(), 0),
      _fake(_onLoop.size(), 0) {}

std::string FieldInvariants::Check() {
    // A mark counts only if it equals the current epoch, so raising the number clears all five
    // lists at once. The lists start at 0 and the first check runs with 1, so no cell begins
    // marked.
    ++_epoch;
    std::ostringstream why;
    const auto& live = _f.railManager.monoRailCollection;
    const std::size_t n = live.size();
    if (n < 4)
        return "fewer than four live rails";

    IRailData* start = _f.railManager.LastAddedRail();
    // The last added rail may be null or may have lost its piece; any registered rail then serves
    // as the start, since the loop has no fixed beginning.
    if (!start || !live.count(start))
        start = const_cast<IRailData*>(live.begin()->first);
    IRailData* rail = start;
    for (std::size_t k = 0; k < n; ++k) {
        const Int2 i = rail->Index();
        if (!live.count(rail))
            return Describe("a rail without a piece is linked into the loop", i);
        if (!rail->NextRail() || rail->NextRail()->PrevRail() != rail) {
            return Describe("NextRail.PrevRail is not the rail itself", i);
        }
        // Inside comes first because Flat would give an index out of range for a cell off the
        // grid; such a cell gets the same message.
        if (!Inside(i) || _onLoop[Flat(i)] == _epoch)
            return Describe("cell twice on the loop", i);
        _onLoop[Flat(i)] = _epoch;
        if (_f.State(i) != CellState::Rail)
            return Describe("a loop rail's cell is not Rail", i);
        rail = rail->NextRail();
        // Coming back early means a smaller ring: with n = 8, reaching the start after k = 5 has
        // visited only 6 rails. The last step is exempt, as it must return there.
        if (rail == start && k + 1 < n) {
            return Describe("the loop closes before visiting every live rail", i);
        }
    }
    if (rail != start)
        return Describe("the walk round the loop does not return", start->Index());
    if (_f.railFabric.lent != static_cast<std::int32_t>(n)) {
        why << _f.railFabric.lent << " pieces out on the field for " << n << " live rails";
        return why.str();
    }

    const CellsData& cells = _f.Saved().CellsData;
    // Equal counts, no duplicates and every record on the loop together prove that both sets are
    // the same.
    if (cells.rails.size() != n) {
        why << "saved rails " << cells.rails.size() << " for a loop of " << n;
        return why.str();
    }
    for (const RailSaveData& record : cells.rails) {
        if (!Inside(record.index) || _onLoop[Flat(record.index)] != _epoch) {
            return Describe("a saved rail is not on the loop", record.index);
        }
        if (_saved[Flat(record.index)] == _epoch)
            return Describe("a rail saved twice", record.index);
        _saved[Flat(record.index)] = _epoch;
        const IRailData* r = _f.railManager.Getrail(record.index);
        if (!r || r->NextRail()->Index() != record.NextNeighborIndex ||
            r->PrevRail()->Index() != record.PrevNeighborIndex) {
            return Describe("a saved rail's links differ from the loop", record.index);
        }
    }

    const auto& borders = _f.borders.Borders();
    for (const auto& cell : borders)
        _border[Flat(cell->index)] = _epoch;
    if (cells.bordrs.size() != borders.size()) {
        why << "saved borders " << cells.bordrs.size() << " for " << borders.size() << " stored";
        return why.str();
    }
    for (const BorderSaveData& b : cells.bordrs) {
        if (!Inside(b.index) || _border[Flat(b.index)] != _epoch) {
            return Describe("a saved border is not in the border storage", b.index);
        }
        // Clearing the mark uses it up, so a second record for the same border fails the test
        // above.
        _border[Flat(b.index)] = 0;
    }

    std::size_t waiting = 0;
    auto mark = [&](Int2 i) {
        // A cell that is both pending and planned counts once: 3 pending and 2 planned cells with
        // one in common make 4 waiting.
        if (_waiting[Flat(i)] != _epoch) {
            _waiting[Flat(i)] = _epoch;
            ++waiting;
        }
    };
    for (const auto& cell : _f.pending.PendingCells())
        mark(cell->index);
    for (const auto& planned : _f.fakes.fakeRails()) {
        mark(planned->index);
        if (planned->isComplete)
            return Describe("a built planned rail stayed in the storage", planned->index);
    }
    if (cells.fakes.size() != waiting) {
        why << "saved fakes " << cells.fakes.size() << " for " << waiting << " waiting cells";
        return why.str();
    }
    for (const Int2 i : cells.fakes) {
        if (!Inside(i) || _waiting[Flat(i)] != _epoch) {
            return Describe("a saved fake is neither pending nor planned", i);
        }
        if (_fake[Flat(i)] == _epoch)
            return Describe("a fake saved twice", i);
        _fake[Flat(i)] = _epoch;
    }
    return {};
}

}  // namespace rr::test
