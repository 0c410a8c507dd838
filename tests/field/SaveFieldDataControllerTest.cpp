/*
 * Pins down how the save controller keeps a field in memory and when that field reaches the
 * key-value store. Change operations edit the in-memory cell lists; the slot "fieldProgress" is
 * written by SaveData, and by SetSaveFieldData when saving is enabled. LoadData goes the other way
 * and either yields a field with a closed rail loop or leaves none, keeping the refused text in a
 * second slot. A last test covers the start data holder, which fills the object it was given.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FieldTestDoubles.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FakeRail.h"
#include "field/SaveFieldDataController.h"
#include "field/SaveStartLevelDataController.h"

namespace rr {
namespace {

using test::Cell;
using test::IndexRail;

FieldSaveDataPtr EmptyField() {
    return std::make_shared<FieldSaveData>(std::make_shared<FieldProperty>(), CellsData{});
}

// The smallest loop: round the four cells from (1, 1) to (2, 2).
std::vector<RailSaveData> SquareLoop() {
    // Each record is a rail's index, then its next and previous neighbour. The first record's
    // previous link names the last rail and the last one's next link the first, which closes the
    // loop.
    return {{{1, 1}, {2, 1}, {1, 2}},
            {{2, 1}, {2, 2}, {1, 1}},
            {{2, 2}, {1, 2}, {2, 1}},
            {{1, 2}, {1, 1}, {2, 2}}};
}

// The text of a 4 x 4 field round SquareLoop with its rail records changed by change.
template <typename Change>
std::string LoopFieldText(Change change) {
    FieldSaveData field(std::make_shared<FieldProperty>(4, 4, 1.0f, Vec2{}, Vec2{}), CellsData{});
    field.cellsData.rails = SquareLoop();
    change(field.cellsData.rails);
    return SerializeFieldSaveData(field);
}

// The game's controller, (true, true), over an empty field held in memory.
struct SaveFieldFixture : testing::Test {
    // Saving is on, so assigning the field already writes the slot: every test of this fixture
    // starts with a stored empty field and not with a blank store.
    SaveFieldFixture() { controller.SetSaveFieldData(EmptyField()); }
    CellsData& cells() { return controller.SaveFieldData()->cellsData; }

    MemoryKeyValueStore store;
    CapturingLog log;
    SaveFieldDataController controller{true, true, store, log};
};

TEST_F(SaveFieldFixture, FakesHoldEveryPendingCellAndPlannedRailOnce) {
    auto cell = Cell({2, 2});
    // Pending cells and planned rails share the list fakes, keyed by index, so three additions of
    // (2, 2) leave one entry. The list pendings is still empty at the end.
    controller.AddPending(cell.get());
    controller.AddPending(cell.get());
    controller.AddFakeRail(FakeRail(Vec3{}, {2, 2}));
    controller.AddFakeRail(FakeRail(Vec3{}, {3, 1}));
    EXPECT_EQ(cells().fakes, (std::vector<Int2>{{2, 2}, {3, 1}}));

    controller.RemovePending(Cell({4, 4}).get());
    EXPECT_EQ(cells().fakes.size(), 2u);

    // The pending cell passes to a planned rail and on into the loop.
    controller.RemovePending(cell.get());
    controller.AddFakeRail(FakeRail(Vec3{}, {2, 2}));
    EXPECT_EQ(cells().fakes, (std::vector<Int2>{{3, 1}, {2, 2}}));
    controller.RemoveFakeRail(FakeRail(Vec3{}, {2, 2}));
    controller.RemoveFakeRail(FakeRail(Vec3{}, {2, 2}));
    EXPECT_EQ(cells().fakes, (std::vector<Int2>{{3, 1}}));
    EXPECT_TRUE(cells().pendings.empty());
}

TEST_F(SaveFieldFixture, BorderCountsChangeOnlyThroughChangeBorder) {
    auto a = Cell({1, 0}, 5);
    auto b = Cell({2, 0}, 3);
    controller.AddBorder(a.get());
    controller.AddBorder(b.get());
    // The cell is already listed, so adding it again keeps the recorded 5; it takes ChangeBorder
    // to bring the record to 4.
    a->enemyCount = 4;
    controller.AddBorder(a.get());
    EXPECT_EQ(cells().borders, (std::vector<BorderSaveData>{{{1, 0}, 5}, {{2, 0}, 3}}));

    controller.ChangeBorder(a.get());
    // (7, 7) has no record, and a change does not create one.
    controller.ChangeBorder(Cell({7, 7}, 1).get());
    EXPECT_EQ(cells().borders, (std::vector<BorderSaveData>{{{1, 0}, 4}, {{2, 0}, 3}}));

    // Found by index, so a different cell object of the same index works too.
    controller.RemoveBorder(Cell({1, 0}).get());
    controller.RemoveBorder(Cell({1, 0}).get());
    EXPECT_EQ(cells().borders, (std::vector<BorderSaveData>{{{2, 0}, 3}}));
}

TEST_F(SaveFieldFixture, RailsAreUpdatedInPlaceAndAppendedWhenNew) {
    controller.AddRail(IndexRail({0, 0}, {1, 0}, {0, 1}));
    controller.AddRail(IndexRail({1, 0}, {1, 1}, {0, 0}));
    controller.AddRail(IndexRail({0, 0}, {1, 0}, {0, 1}));
    EXPECT_EQ(cells().rails,
              (std::vector<RailSaveData>{{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 0}}}));

    // Only the previous link differs, so the record is rewritten where it stands, first in the
    // list, while the unknown (2, 2) goes to the end.
    controller.AddRail(IndexRail({0, 0}, {1, 0}, {0, 2}));
    controller.AddRail(IndexRail({2, 2}, {0, 0}, {1, 1}));
    EXPECT_EQ(cells().rails,
              (std::vector<RailSaveData>{
                  {{0, 0}, {1, 0}, {0, 2}}, {{1, 0}, {1, 1}, {0, 0}}, {{2, 2}, {0, 0}, {1, 1}}}));

    // Removal matches on the index alone; the links given here are blank. An index without a
    // record, such as (5, 5), changes nothing.
    controller.RemoveRail(IndexRail({1, 0}, {}, {}));
    controller.RemoveRail(IndexRail({5, 5}, {}, {}));
    EXPECT_EQ(cells().rails,
              (std::vector<RailSaveData>{{{0, 0}, {1, 0}, {0, 2}}, {{2, 2}, {0, 0}, {1, 1}}}));
}

// In the game the change operations touch the memory image only; the store
// holds what was last saved.
TEST_F(SaveFieldFixture, ChangesDoNotWriteTheStore) {
    // A copy of what the fixture's constructor stored, to compare with after the changes. The
    // counter below is attached after that save and so begins at 0.
    const std::string written = store.GetString("fieldProgress");
    int saves = 0;
    controller.SaveEvent().Subscribe([&] { ++saves; });
    auto cell = Cell({1, 1}, 2);
    controller.AddPending(cell.get());
    controller.AddBorder(cell.get());
    cell->enemyCount = 1;
    controller.ChangeBorder(cell.get());
    controller.AddRail(IndexRail({0, 0}, {1, 0}, {0, 1}));
    controller.RemoveBorder(cell.get());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(store.GetString("fieldProgress"), written);

    controller.SaveData();
    EXPECT_EQ(store.GetString("fieldProgress"),
              SerializeFieldSaveData(*controller.SaveFieldData()));
}

TEST(SaveFieldDataController, AssigningAFieldSavesItOnlyWhenEnabled) {
    for (const bool saveEnable : {true, false}) {
        SCOPED_TRACE(saveEnable);
        MemoryKeyValueStore store;
        CapturingLog log;
        SaveFieldDataController controller(false, saveEnable, store, log);
        int saves = 0;
        controller.SaveEvent().Subscribe([&] { ++saves; });
        auto field = EmptyField();
        field->cellsData.fakes = {{1, 2}};
        controller.SetSaveFieldData(field);
        EXPECT_EQ(controller.SaveFieldData(), field);
        EXPECT_EQ(saves, saveEnable ? 1 : 0);
        EXPECT_EQ(store.HasKey("fieldProgress"), saveEnable);
        if (saveEnable) {
            EXPECT_EQ(store.GetString("fieldProgress"), SerializeFieldSaveData(*field));
        }
    }
}

TEST(SaveFieldDataController, SavingWithoutAFieldIsAnArgumentError) {
    MemoryKeyValueStore store;
    CapturingLog log;
    SaveFieldDataController controller(true, true, store, log);
    try {
        controller.SaveData();
        // Ends the test if SaveData returns normally; an exception of another type is not caught
        // here and fails the test too.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "NO FIELD DATA TO SAVE");
    }
    EXPECT_FALSE(store.HasKey("fieldProgress"));
    // Change operations without a field do nothing.
    auto cell = Cell({0, 0});
    controller.AddPending(cell.get());
    controller.AddBorder(cell.get());
    controller.AddRail(IndexRail({0, 0}, {1, 0}, {0, 1}));
    EXPECT_EQ(controller.SaveFieldData(), nullptr);
}

TEST(SaveFieldDataController, LoadsTheStoredField) {
    MemoryKeyValueStore store;
    CapturingLog log;
    FieldSaveData saved(std::make_shared<FieldProperty>(3, 3, 1.0f, Vec2{}, Vec2{}), CellsData{});
    saved.cellsData.borders = {{{2, 1}, 6}};
    saved.cellsData.rails = SquareLoop();
    store.SetString("fieldProgress", SerializeFieldSaveData(saved));

    SaveFieldDataController controller(true, true, store, log);
    int saves = 0;
    controller.SaveEvent().Subscribe([&] { ++saves; });
    controller.LoadData();
    ASSERT_NE(controller.SaveFieldData(), nullptr);
    EXPECT_EQ(controller.SaveFieldData()->cellsData.borders, saved.cellsData.borders);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SaveFieldDataController, AbsentOrUnreadableSlotMeansANewGame) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no slot
    };
    using Rails = std::vector<RailSaveData>;
    // The strings are named variables because the table below keeps bare pointers into them; as
    // temporaries they would be gone before the loop reads them.
    const std::string removed = LoopFieldText([](Rails& r) { r.pop_back(); });
    // (2, 2) now points on to (3, 2), which is inside the 4 x 4 grid but has no rail, so the loop
    // breaks on a missing record and not on the bounds.
    const std::string noRail = LoopFieldText([](Rails& r) { r[2].nextNeighborIndex = {3, 2}; });
    // (2, 1) now names (2, 2) as its previous rail, though (1, 1) still leads to (2, 1); each link
    // taken alone points at an existing rail.
    const std::string oneWay = LoopFieldText([](Rails& r) { r[1].prevNeighborIndex = {2, 2}; });
    const std::string noRails = LoopFieldText([](Rails& r) { r.clear(); });
    // In the last entry the grid has columns 0 and 1, so the planned rail at x = 2 is one past the
    // edge.
    const Case cases[] = {
        {"no slot", nullptr},
        // Fields that parse but give the train no closed loop to run on.
        {"a rail record removed", removed.c_str()},
        {"a link to a cell without a rail", noRail.c_str()},
        {"links that do not agree", oneWay.c_str()},
        {"no rails", noRails.c_str()},
        {"cut short", R"({"fieldProperty":{"GridsizeX":3)"},
        {"not a field", R"("hello")"},
        {"cell outside",
         R"({"fieldProperty":{"GridsizeX":2,"GridsizeY":2},"CellsData":{"fakes":[{"x":2,"y":0}]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        CapturingLog log;
        if (c.text)
            store.SetString("fieldProgress", c.text);
        SaveFieldDataController controller(true, true, store, log);
        controller.LoadData();
        EXPECT_EQ(controller.SaveFieldData(), nullptr);
        // An empty store is the normal start of a new game, so there is nothing to report and no
        // text to set aside.
        if (!c.text) {
            EXPECT_TRUE(log.lines.empty());
            EXPECT_FALSE(store.HasKey("fieldProgress.corrupt"));
            continue;
        }
        // Fatal on purpose: log.lines[0] below exists only if something was logged.
        ASSERT_EQ(log.ErrorCount(), 1u);
        EXPECT_NE(log.lines[0].text.find("\"fieldProgress\""), std::string::npos)
            << log.lines[0].text;
        EXPECT_EQ(store.GetString("fieldProgress.corrupt"), c.text);
        // The new level's field takes the slot over as usual.
        controller.SetSaveFieldData(EmptyField());
        EXPECT_EQ(
            store.GetString("fieldProgress"),
            SerializeFieldSaveData(FieldSaveData(std::make_shared<FieldProperty>(), CellsData{})));
        // The new save must not touch the text set aside, or the refused field would be lost.
        EXPECT_EQ(store.GetString("fieldProgress.corrupt"), c.text);
    }
}

TEST(SaveFieldDataController, LogsDuplicateRecordsItDrops) {
    MemoryKeyValueStore store;
    CapturingLog log;
    FieldSaveData saved(std::make_shared<FieldProperty>(4, 4, 1.0f, Vec2{}, Vec2{}), CellsData{});
    // A closed loop is needed here, as a field without one would be refused outright, whatever its
    // fakes hold.
    saved.cellsData.rails = SquareLoop();
    saved.cellsData.fakes = {{1, 1}, {1, 1}};
    store.SetString("fieldProgress", SerializeFieldSaveData(saved));
    SaveFieldDataController controller(true, true, store, log);
    controller.LoadData();
    ASSERT_NE(controller.SaveFieldData(), nullptr);
    EXPECT_EQ(controller.SaveFieldData()->cellsData.fakes, (std::vector<Int2>{{1, 1}}));
    EXPECT_TRUE(log.HasError("fieldProgress: duplicate fakes record of cell (1, 1) dropped"));
}

TEST(SaveStartLevelDataController, HoldsTheStartDataItIsGiven) {
    SaveStartLevelDataController controller;
    EXPECT_EQ(controller.GetLevelStartData(), nullptr);
    // With no data object held, the call has nowhere to write and creates none.
    controller.SaveStartWavePoses({{1, 1}}, {{2, 2}, {3, 3}}, {4, 4});
    ASSERT_NE(controller.GetLevelStartData(), nullptr);
    auto data = std::make_shared<LevelStartData>();
    controller.SetLevelStartData(data);
    controller.SaveStartWavePoses({{1, 1}}, {{2, 2}, {3, 3}}, {4, 4});
    // The same object is filled in place and not replaced, so other holders of the pointer see the
    // new positions.
    EXPECT_EQ(controller.GetLevelStartData(), data);
    EXPECT_EQ(data->startWavePositions, (std::vector<Int2>{{1, 1}}));
    EXPECT_EQ(data->startIgnoreCells, (std::vector<Int2>{{2, 2}, {3, 3}}));
    EXPECT_EQ(data->startTrainCell, (Int2{4, 4}));
}

}  // namespace
}  // namespace rr
