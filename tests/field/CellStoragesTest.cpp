/*
 * Tests the storages for player cells, borders and planned rails together with the save controller
 * that mirrors the last two. The fixture's listeners write each announcement into one journal, so
 * a test can check both what was announced and in which order. The order against the save data
 * differs: a new border is saved after its listeners ran, a new planned rail before them.
 * CellStateController moves a cell between borders and territory, and a new grid empties the
 * storages without announcements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldTestDoubles.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/BorderCellStorage.h"
#include "field/CellStateController.h"
#include "field/CellsStorage.h"
#include "field/FakeRailsStorage.h"
#include "field/SaveFieldDataController.h"

namespace rr {
namespace {

using test::Cell;

// The three storages wired as the field container wires them, over one field.
struct StoragesFixture : testing::Test {
    StoragesFixture() {
        // The save data has to exist before a border or planned rail is added, as cells() reads
        // through it.
        save.SetSaveFieldData(
            std::make_shared<FieldSaveData>(std::make_shared<FieldProperty>(), CellsData{}));
        players.OnPlayerCellAdded().Subscribe(
            [this](Int2 i) { journal.push_back(fmt("player+", i)); });
        borders.onBorderAdded().Subscribe([this](const GridCellPtr& c) {
            journal.push_back(fmt("border+", c->index));
            // A listener may change the count before the save data takes it.
            c->enemyCount += 10;
        });
        // The border has already left the list when its removal is announced.
        borders.onBorderRemoved().Subscribe([this](const GridCellPtr& c) {
            journal.push_back(fmt("border-", c->index));
            EXPECT_FALSE(borders.IsBorder(c.get()));
        });
        fakes.onFakeRailAdded().Subscribe([this](const FakeRailPtr& r) {
            // The save controller heard of it first.
            EXPECT_EQ(cells().fakes.back(), r->index);
            journal.push_back(fmt("fake+", r->index));
        });
        // Unlike a border, a planned rail is still in the list while its removal is announced, so
        // the size must match the count from before.
        fakes.onFakeRailRemoved().Subscribe([this](const FakeRailPtr& r) {
            EXPECT_EQ(fakes.fakeRails().size(), fakeCountBeforeRemove);
            journal.push_back(fmt("fake-", r->index));
        });
    }

    static std::string fmt(const char* what, Int2 i) {
        return what + std::to_string(i.x) + "," + std::to_string(i.y);
    }
    CellsData& cells() { return save.SaveFieldData()->cellsData; }

    MemoryKeyValueStore store;
    CapturingLog log;
    // Declared above the storages, which are built from save and grid in declaration order.
    SaveFieldDataController save{true, true, store, log};
    test::AnnouncingGridCreator grid;
    CellsStorage players{grid};
    BorderCellStorage borders{grid, save};
    FakeRailsStorage fakes{grid, save};
    CellStateController states{borders, players};
    std::vector<std::string> journal;
    // A test sets this to the current list size before it removes a planned rail; left at 0, the
    // listener's check would fail.
    std::size_t fakeCountBeforeRemove = 0;
};

TEST_F(StoragesFixture, PlayerCellsAreKeptOnceAndAnnouncedOnce) {
    players.AddCells({{1, 1}, {2, 1}, {1, 1}});
    players.AddCell({2, 1});
    EXPECT_EQ(players.PlayerCells(), (std::vector<Int2>{{1, 1}, {2, 1}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"player+1,1", "player+2,1"}));
    players.RemoveCell({1, 1});
    // A cell that was never added is ignored.
    players.RemoveCell({9, 9});
    EXPECT_EQ(players.PlayerCells(), (std::vector<Int2>{{2, 1}}));
    // Still the two additions: removing a player cell is not announced.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StoragesFixture, BordersReachTheSaveDataAfterTheirListeners) {
    auto a = Cell({3, 0}, 2);
    auto b = Cell({4, 0}, 1);
    borders.AddCell(a);
    borders.AddCell(a);
    borders.AddCell(b);
    EXPECT_EQ(borders.Borders(), (std::vector<GridCellPtr>{a, b}));
    // The listener's 10 is included: 2 becomes 12 and 1 becomes 11.
    EXPECT_EQ(cells().borders, (std::vector<BorderSaveData>{{{3, 0}, 12}, {{4, 0}, 11}}));

    // Borders are kept by object: another cell of the same index is not one of
    // them.
    auto twin = Cell({3, 0});
    EXPECT_TRUE(borders.IsBorder(a.get()));
    EXPECT_FALSE(borders.IsBorder(twin.get()));
    // The twin shares index (3, 0) with a but is another object, so a stays until the next line
    // removes it.
    borders.RemoveCell(twin);
    borders.RemoveCell(a);
    borders.RemoveCell(a);
    EXPECT_EQ(borders.Borders(), (std::vector<GridCellPtr>{b}));
    EXPECT_EQ(cells().borders, (std::vector<BorderSaveData>{{{4, 0}, 11}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"border+3,0", "border+4,0", "border-3,0"}));
}

TEST_F(StoragesFixture, PlannedRailsReachTheSaveDataFirstAndLeaveAfterTheirListeners) {
    auto rail = std::make_shared<FakeRail>(Vec3{}, Int2{2, 5});
    auto other = std::make_shared<FakeRail>(Vec3{}, Int2{6, 1});
    fakes.AddCell(rail);
    fakes.AddCell(rail);
    fakes.AddCell(other);
    EXPECT_EQ(fakes.fakeRails(), (std::vector<FakeRailPtr>{rail, other}));
    EXPECT_EQ(cells().fakes, (std::vector<Int2>{{2, 5}, {6, 1}}));

    // Contains looks by index, not by object.
    EXPECT_TRUE(fakes.Contains(Cell({2, 5}).get()));
    EXPECT_FALSE(fakes.Contains(Cell({5, 2}).get()));

    fakeCountBeforeRemove = 2;
    fakes.RemoveCell(rail);
    // A repeat must not be announced: the listener would find one rail where it expects two, and
    // the journal would gain an entry.
    fakes.RemoveCell(rail);
    EXPECT_EQ(fakes.fakeRails(), (std::vector<FakeRailPtr>{other}));
    EXPECT_EQ(cells().fakes, (std::vector<Int2>{{6, 1}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"fake+2,5", "fake+6,1", "fake-2,5"}));

    // Completion follows the rail's own flag, not its place in the list.
    EXPECT_FALSE(fakes.CheckFakeCompletion(*other));
    other->isComplete = true;
    EXPECT_TRUE(fakes.CheckFakeCompletion(*other));
}

TEST_F(StoragesFixture, ABorderCapturedLeavesTheBordersBeforeItJoinsTheTerritory) {
    auto cell = Cell({1, 2}, 3);
    states.SetState(cell, CellState::EnemyBorder);
    EXPECT_EQ(cells().borders.size(), 1u);

    states.SetState(cell, CellState::Player);
    // The journal proves the order: were the cell added to the territory first, "player+" would
    // come before "border-".
    EXPECT_EQ(journal, (std::vector<std::string>{"border+1,2", "border-1,2", "player+1,2"}));
    EXPECT_TRUE(cells().borders.empty());
    EXPECT_EQ(players.PlayerCells(), (std::vector<Int2>{{1, 2}}));

    states.SetState(cell, CellState::Rail);
    EXPECT_TRUE(players.PlayerCells().empty());
    // Turning into a rail takes the cell out of the territory without any announcement, so the
    // count stays at three.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(StoragesFixture, ANewGridEmptiesTheStoragesQuietly) {
    players.AddCell({0, 1});
    borders.AddCell(Cell({0, 2}, 1));
    fakes.AddCell(std::make_shared<FakeRail>(Vec3{}, Int2{0, 3}));
    // Taken while the border and the planned rail are stored, so it shows whether emptying the
    // lists reaches the save data.
    const std::string before = SerializeFieldSaveData(*save.SaveFieldData());
    journal.clear();

    grid.CreateGrid(std::make_shared<FieldProperty>());

    EXPECT_TRUE(players.PlayerCells().empty());
    EXPECT_TRUE(borders.Borders().empty());
    EXPECT_TRUE(fakes.fakeRails().empty());
    EXPECT_TRUE(journal.empty());
    // The storages forget their cells, but the saved field keeps them.
    EXPECT_EQ(SerializeFieldSaveData(*save.SaveFieldData()), before);
}

// A listener that removes the same planned rail again while it is being removed
// must not leave the list or the save data in a broken state.
TEST_F(StoragesFixture, RemovingAPlannedRailFromItsOwnListenerIsSafe) {
    auto rail = std::make_shared<FakeRail>(Vec3{}, Int2{2, 2});
    fakes.AddCell(rail);
    fakeCountBeforeRemove = 1;
    // Lets the listener remove the rail only once; the rail is still listed during the
    // announcement, so an unguarded listener could call itself without end.
    bool nested = false;
    fakes.onFakeRailRemoved().Subscribe([&](const FakeRailPtr& r) {
        if (nested)
            return;
        nested = true;
        // The outer removal has not yet taken the rail out, so the fixture's listener must still
        // find one.
        fakeCountBeforeRemove = 1;
        fakes.RemoveCell(r);
    });
    fakes.RemoveCell(rail);
    // After both removals have unwound, the rail must be gone from the list and the save data
    // alike.
    EXPECT_TRUE(fakes.fakeRails().empty());
    EXPECT_TRUE(cells().fakes.empty());
}

}  // namespace
}  // namespace rr
