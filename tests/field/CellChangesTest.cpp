/*
 * Checks how CellChanges collects the cells of an attached grid whose state or wave count really
 * changed. A cell is listed once, at the place of its first change, until Clear. Cells report to
 * one list at a time: attaching another list takes them over, and after that list is destroyed
 * their changes reach nobody.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/CellChanges.h"
#include "support/EnemyFakes.h"

namespace rr {
namespace {

std::vector<Int2> Indexes(const CellChanges& changes) {
    std::vector<Int2> out;
    for (const GridCell* cell : changes.Changed())
        out.push_back(cell->index);
    return out;
}

TEST(CellChangesTest, ListsEachChangedCellOnceInTheOrderOfItsFirstChange) {
    // One grid serves all the cases and is not reset between them, so their order matters. The
    // refresh case lists (2, 1) because it still carries the rail state and wave 1 set two cases
    // earlier, while (0, 0) was never changed.
    const GridData grid = enemyTest::MakeUnitGrid(3, 2);
    CellChanges changes;
    changes.Attach(grid);

    struct Case {
        const char* what;
        void (*change)(const GridData&);
        std::vector<Int2> listed;
    };
    const Case cases[] = {
        {"nothing changed", [](const GridData&) {}, {}},
        {"a value set again is no change",
         [](const GridData& g) {
             g.At({1, 1})->SetCellState(CellState::Enemy);
             g.At({1, 1})->SetWaveCount(-1);
         },
         {}},
        {"a state and a wave, then the first cell again",
         [](const GridData& g) {
             g.At({2, 1})->SetCellState(CellState::Rail);
             g.At({0, 1})->SetWaveCount(3);
             g.At({2, 1})->SetWaveCount(1);
         },
         {Int2(2, 1), Int2(0, 1)}},
        {"a change undone in the same frame still lists the cell",
         [](const GridData& g) {
             g.At({1, 0})->SetCellState(CellState::Player);
             g.At({1, 0})->SetCellState(CellState::Enemy);
         },
         {Int2(1, 0)}},
        {"a refresh resets both",
         [](const GridData& g) {
             g.At({2, 1})->Refresh();
             g.At({0, 0})->Refresh();
         },
         {Int2(2, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(grid);
        EXPECT_EQ(Indexes(changes), c.listed);
        // Clearing also lets a cell be listed anew, as (2, 1) is in a later case.
        changes.Clear();
        EXPECT_TRUE(changes.Changed().empty());
    }
}

TEST(CellChangesTest, TheLastAttachedListHearsAndAGoneListIsForgotten) {
    const GridData first = enemyTest::MakeUnitGrid(2, 2);
    const GridData second = enemyTest::MakeUnitGrid(3, 3);
    CellChanges changes;
    changes.Attach(first);
    first.At({1, 1})->SetWaveCount(0);
    changes.Attach(second);
    EXPECT_TRUE(changes.Changed().empty()) << "a new grid starts from an empty list";
    first.At({0, 0})->SetWaveCount(0);
    second.At({2, 2})->SetWaveCount(0);
    EXPECT_EQ(Indexes(changes), std::vector<Int2>{Int2(2, 2)}) << "the old grid's cells left";

    {
        CellChanges other;
        // Takes the cells from changes, which keeps what it had already listed but hears nothing
        // new.
        other.Attach(second);
        second.At({0, 1})->SetCellState(CellState::Rail);
        EXPECT_EQ(Indexes(other), std::vector<Int2>{Int2(0, 1)});
        EXPECT_EQ(Indexes(changes), std::vector<Int2>{Int2(2, 2)});
        changes.Detach();
        second.At({0, 2})->SetCellState(CellState::Rail);
        // The two are (0, 1) and (0, 2), the second changed after the detach.
        EXPECT_EQ(Indexes(other).size(), 2u) << "detaching another list keeps this one's cells";
    }
    // The list that took the cells over is gone; the cells tell nobody now.
    second.At({1, 2})->SetCellState(CellState::Rail);
    // The (2, 2) that it still held before Detach is gone as well.
    EXPECT_TRUE(changes.Changed().empty());
}

}  // namespace
}  // namespace rr
