/*
 * Checks which storage calls the controller makes when a cell changes state, and that the cell's
 * own state is written last. Recording classes take the place of the border and player cell
 * storages and append to one journal, so the order of calls across both can be compared. One test
 * goes through a table of state pairs; the other looks at the cell from inside a storage call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/CellStateController.h"
#include "field/IBorderCellStorage.h"
#include "field/IPlayerCellsStorage.h"

namespace rr {
namespace {

// Storages that only write down what they were asked to do, in one shared journal.
struct Journal {
    std::vector<std::string> calls;
};

// Holds no cells and answers IsBorder with false throughout. The table still expects
// borders.Remove when a border becomes a player cell, so the controller has to decide from the
// cell's state and not from this answer.
class RecordingBorders final : public IBorderCellStorage {
  public:
    explicit RecordingBorders(Journal& j) : journal(j) {}
    void Clear() override { journal.calls.push_back("borders.Clear"); }
    const std::vector<GridCellPtr>& Borders() const override { return borders; }
    bool IsBorder(const GridCell*) const override { return false; }
    void AddCell(const GridCellPtr&) override { journal.calls.push_back("borders.Add"); }
    void RemoveCell(const GridCellPtr&) override { journal.calls.push_back("borders.Remove"); }
    Event<const GridCellPtr&>& onBorderAdded() override { return added; }
    Event<const GridCellPtr&>& onBorderRemoved() override { return removed; }

    // Kept by reference so that both storages write to the same journal, which has to outlive
    // them.
    Journal& journal;
    std::vector<GridCellPtr> borders;
    Event<const GridCellPtr&> added, removed;
};

class RecordingPlayerCells final : public IPlayerCellsStorage {
  public:
    explicit RecordingPlayerCells(Journal& j) : journal(j) {}
    void AddCells(const std::vector<Int2>&) override { journal.calls.push_back("player.AddCells"); }
    void AddCell(Int2) override { journal.calls.push_back("player.Add"); }
    void RemoveCell(Int2) override { journal.calls.push_back("player.Remove"); }
    void Clear() override { journal.calls.push_back("player.Clear"); }
    Event<Int2>& OnPlayerCellAdded() override { return added; }
    const std::vector<Int2>& PlayerCells() const override { return cells; }

    Journal& journal;
    std::vector<Int2> cells;
    Event<Int2> added;
};

TEST(CellStateController, KeepsTheStoragesInStepWithEveryTransition) {
    using S = CellState;
    using Calls = std::vector<std::string>;
    struct Case {
        S from;
        S to;
        Calls calls;
    };
    // All 4 * 4 = 16 pairs, with the expected calls in order. A border that turns into a player
    // cell must first leave the border storage and then join the player cells; an empty list means
    // that neither storage is told.
    const Case cases[] = {
        {S::Player, S::Player, {}},
        {S::Player, S::Enemy, {}},
        {S::Player, S::Rail, {"player.Remove"}},
        {S::Player, S::EnemyBorder, {"borders.Add"}},
        {S::Enemy, S::Player, {"player.Add"}},
        {S::Enemy, S::Enemy, {}},
        {S::Enemy, S::Rail, {}},
        {S::Enemy, S::EnemyBorder, {"borders.Add"}},
        {S::Rail, S::Player, {"player.Add"}},
        {S::Rail, S::Enemy, {}},
        {S::Rail, S::Rail, {}},
        {S::Rail, S::EnemyBorder, {"borders.Add"}},
        {S::EnemyBorder, S::Player, {"borders.Remove", "player.Add"}},
        {S::EnemyBorder, S::Enemy, {}},
        // A border that becomes a rail stays in the border storage.
        {S::EnemyBorder, S::Rail, {}},
        {S::EnemyBorder, S::EnemyBorder, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to));
        Journal journal;
        RecordingBorders borders(journal);
        RecordingPlayerCells players(journal);
        CellStateController controller(borders, players);
        auto cell = std::make_shared<GridCell>(Vec3{0, 0, 0}, 0.5f, Int2{2, 3});
        // Set on the cell itself, past the controller, so the journal is still empty when the
        // transition under test begins.
        cell->SetCellState(c.from);

        controller.SetState(cell, c.to);

        EXPECT_EQ(journal.calls, c.calls);
        EXPECT_EQ(cell->GetCellState(), c.to);
    }
}

// The storages' listeners still see the old state: the state changes last.
TEST(CellStateController, ChangesTheStateAfterTheStorages) {
    Journal journal;
    RecordingBorders borders(journal);
    auto cell = std::make_shared<GridCell>(Vec3{0, 0, 0}, 0.5f, Int2{1, 1});

    struct SeeingPlayers final : IPlayerCellsStorage {
        GridCell* cell = nullptr;
        // Starts as Player, the value a wrong order would also leave here. The check for Enemy,
        // the state of a new cell, therefore fails both if AddCell is not called and if the state
        // changes before it.
        CellState seen = CellState::Player;
        void AddCells(const std::vector<Int2>&) override {}
        void AddCell(Int2) override { seen = cell->GetCellState(); }
        void RemoveCell(Int2) override {}
        void Clear() override {}
        Event<Int2>& OnPlayerCellAdded() override { return added; }
        const std::vector<Int2>& PlayerCells() const override { return cells; }
        Event<Int2> added;
        std::vector<Int2> cells;
    } seeing;
    seeing.cell = cell.get();
    CellStateController controller(borders, seeing);
    controller.SetState(cell, CellState::Player);
    EXPECT_EQ(seeing.seen, CellState::Enemy);
    EXPECT_EQ(cell->GetCellState(), CellState::Player);
}

}  // namespace
}  // namespace rr
