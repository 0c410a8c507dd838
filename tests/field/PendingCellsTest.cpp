/*
 * Checks how the pending cells manager decides between capturing a cell at once and holding it
 * until the rails beside it are free. The doubles write save calls, flag events and captures into
 * one shared journal, so a test can compare their relative order and not just their number. Time
 * moves by hand: a test adds cells, changes which rails the train occupies, and calls Step to run
 * the stored fixed-step callbacks. The last test drives the same manager through the loader, with
 * a capture that alters the data being loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/FieldPendingCellsManager.h"
#include "field/FieldSaveData.h"
#include "field/FieldTestDoubles.h"
#include "field/IFieldModifier.h"
#include "field/ISaveFieldController.h"
#include "field/MapRailManager.h"
#include "field/PendingCellsLoader.h"
#include "platform/IUpdateStreams.h"
#include "rails/IRailManager.h"

namespace rr {
namespace {

using test::Cell;
using test::IndexRail;
using test::MapRailManager;

class OwnGridCreator final : public IGridCreator {
  public:
    GridData CreateGrid(const FieldPropertyPtr& property) override {
        auto cells = std::make_shared<CellArray>();
        for (int x = 0; x < property->gridSizeX; ++x) {
            cells->emplace_back();
            for (int y = 0; y < property->gridSizeY; ++y)
                cells->back().push_back(Cell({x, y}));
        }
        GridData data(cells, property);
        // The event goes out before the return, so the manager has already taken in the new grid
        // when the caller receives it.
        created.Raise(data);
        return data;
    }
    Event<const GridData&>& onGridCreated() override { return created; }
    Event<const GridData&> created;
};

// Records what the manager asks of the field modifier, into the shared journal.
class RecordingModifier final : public IFieldModifier {
  public:
    explicit RecordingModifier(std::vector<std::string>& journal) : journal_(journal) {}
    void AddPlayerCell(GridCell* cell) override {
        captured.push_back(cell);
        journal_.push_back("capture " + std::to_string(cell->index.x) + "," +
                           std::to_string(cell->index.y));
        if (onCapture)
            onCapture(cell);
    }
    Event<>& onFieldUpdate() override { return update; }
    void CheckAddedCells() override { ++settles; }

    std::vector<GridCell*> captured;
    int settles = 0;
    std::function<void(GridCell*)> onCapture;
    Event<> update;

  private:
    std::vector<std::string>& journal_;
};

class RecordingSave final : public ISaveFieldController {
  public:
    explicit RecordingSave(std::vector<std::string>& journal) : journal_(journal) {}
    void AddPending(GridCell* c) override { journal_.push_back("save add " + Name(c)); }
    void RemovePending(GridCell* c) override { journal_.push_back("save remove " + Name(c)); }
    void AddFakeRail(const FakeRail&) override {}
    void RemoveFakeRail(const FakeRail&) override {}
    void AddBorder(GridCell*) override {}
    void RemoveBorder(GridCell*) override {}
    void AddRail(const IRailData&) override {}
    void RemoveRail(const IRailData&) override {}
    void ChangeBorder(GridCell*) override {}
    const FieldSaveDataPtr& SaveFieldData() const override { return data_; }
    void SetSaveFieldData(FieldSaveDataPtr data) override { data_ = std::move(data); }
    void LoadData() override {}
    void SaveData() override {}

    static std::string Name(const GridCell* c) {
        return std::to_string(c->index.x) + "," + std::to_string(c->index.y);
    }

  private:
    std::vector<std::string>& journal_;
    FieldSaveDataPtr data_;
};

class ManualSteps final : public IUpdateStreams {
  public:
    Subscription Subscribe(UpdateStream stream, std::function<void()> fn) override {
        if (stream == UpdateStream::FixedStep)
            fixed.push_back(std::move(fn));
        // The handle has nothing to undo: a stored callback stays in fixed after its handle is
        // released, so Step must not run once the subscriber is gone.
        return Subscription([] {});
    }
    void Step() {
        for (auto& fn : fixed)
            fn();
    }
    std::vector<std::function<void()>> fixed;
};

// A 6 x 6 grid with rails on the cells given; the train's rails say no to the
// predicate until the test frees them.
class PendingCellsTest : public testing::Test {
  protected:
    PendingCellsTest() {
        // The manager is a member and so already built here, which lets it hear of this grid
        // through onGridCreated. Creating the grid any earlier would raise the event before it
        // listens.
        grid_ = creator_.CreateGrid(std::make_shared<FieldProperty>(6, 6, 1.0f, Vec2{}, Vec2{}));
        for (const Int2 i : {Int2{2, 2}, Int2{2, 3}, Int2{3, 2}, Int2{0, 4}})
            rails_.AddRail(std::make_shared<IndexRail>(i, i, i));
        manager_.OnPendingCellAdded().Subscribe([this](const GridCellPtr& c) {
            journal_.push_back("flag add " + RecordingSave::Name(c.get()));
        });
        manager_.OnPendingCellRemoved().Subscribe([this](const GridCellPtr& c) {
            journal_.push_back("flag remove " + RecordingSave::Name(c.get()));
        });
    }

    void SubscribeTrain() {
        train_ = manager_.CheckPendingControl().Subscribe([this](IRailData* rail) {
            asked_.push_back(rail->Index());
            // Being in the map is what counts, not the stored bool: a rail is freed by erasing its
            // entry, and setting it to false would leave it busy.
            return busy_.count(rail->Index()) == 0;
        });
    }

    GridCellPtr At(Int2 i) const { return grid_.Ptr(i); }

    std::vector<std::string> journal_;
    OwnGridCreator creator_;
    GridData grid_;
    RecordingModifier modifier_{journal_};
    RecordingSave save_{journal_};
    MapRailManager rails_;
    ManualSteps steps_;
    // Members are built in declaration order, so this one has to stay below the five doubles it is
    // given.
    FieldPendingCellsManager manager_{creator_, modifier_, save_, rails_, steps_};
    // The rails under the train.
    std::map<Int2, bool> busy_;
    std::vector<Int2> asked_;
    Subscription train_;
};

TEST_F(PendingCellsTest, ConstructionSettlesOnceAndEveryStepSettlesEvenWhenEmpty) {
    // The fixture's setup accounts for one settle; the two steps bring the count to 3.
    EXPECT_EQ(modifier_.settles, 1);
    steps_.Step();
    steps_.Step();
    EXPECT_EQ(modifier_.settles, 3);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(PendingCellsTest, ACellAwayFromRailsIsCapturedAtOnceAndNeverListed) {
    SubscribeTrain();
    manager_.AddCell(At({5, 0}));
    // (5, 0) has (4, 0) and (5, 1) beside it, neither a rail, so there is no question to ask, and
    // no save or flag entry precedes the capture.
    EXPECT_EQ(journal_, (std::vector<std::string>{"capture 5,0"}));
    EXPECT_TRUE(manager_.PendingCells().empty());
    EXPECT_TRUE(asked_.empty());
}

TEST_F(PendingCellsTest, ACellNextToTheTrainWaitsAndIsCapturedOnTheFirstClearStep) {
    SubscribeTrain();
    busy_[{2, 2}] = true;
    // (1, 2) touches only the rail (2, 2).
    manager_.AddCell(At({1, 2}));
    EXPECT_TRUE(manager_.Contains(At({1, 2}).get()));
    steps_.Step();
    EXPECT_TRUE(modifier_.captured.empty());
    busy_.clear();
    steps_.Step();
    // Order matters: the cell is out of the save and its flag is down before the modifier gets it.
    // The step with the rail still busy adds no entry.
    EXPECT_EQ(journal_, (std::vector<std::string>{"save add 1,2", "flag add 1,2", "save remove 1,2",
                                                  "flag remove 1,2", "capture 1,2"}));
    EXPECT_FALSE(manager_.Contains(At({1, 2}).get()));
    EXPECT_EQ(modifier_.settles, 3);
}

TEST_F(PendingCellsTest, CellsFreedTogetherAreCapturedOnConsecutiveStepsLatestFirst) {
    SubscribeTrain();
    busy_[{2, 2}] = busy_[{0, 4}] = true;
    manager_.AddCell(At({1, 2}));
    manager_.AddCell(At({0, 5}));
    manager_.AddCell(At({1, 2}));  // already pending: nothing
    EXPECT_EQ(manager_.PendingCells().size(), 2u);
    busy_.clear();
    steps_.Step();
    // One step yields one capture, and the later addition (0, 5) goes first; (1, 2) needs a second
    // step.
    ASSERT_EQ(modifier_.captured.size(), 1u);
    EXPECT_EQ(modifier_.captured[0], At({0, 5}).get());
    steps_.Step();
    ASSERT_EQ(modifier_.captured.size(), 2u);
    EXPECT_EQ(modifier_.captured[1], At({1, 2}).get());
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "flag add 1,2"), 1);
}

TEST_F(PendingCellsTest, EveryNeighbouringRailIsAskedEvenAfterANo) {
    SubscribeTrain();
    busy_[{2, 3}] = true;
    // (3, 3) has rails below at (3, 2) and to the left at (2, 3), asked in that order.
    manager_.AddCell(At({3, 3}));
    // A single no is enough to hold the cell: (3, 2) is free and answers yes, (2, 3) is busy and
    // answers no.
    EXPECT_EQ(asked_, (std::vector<Int2>{{3, 2}, {2, 3}}));
    EXPECT_TRUE(manager_.Contains(At({3, 3}).get()));
}

TEST_F(PendingCellsTest, WithoutAnAnswerACellNextToARailIsNeverCaptured) {
    manager_.AddCell(At({1, 2}));
    for (int i = 0; i < 3; ++i)
        steps_.Step();
    EXPECT_TRUE(modifier_.captured.empty());
    EXPECT_TRUE(manager_.Contains(At({1, 2}).get()));
    // Once the train answers, the cell goes.
    SubscribeTrain();
    steps_.Step();
    EXPECT_EQ(modifier_.captured.size(), 1u);
}

TEST_F(PendingCellsTest, CaptureHandsOverTheGridsOwnCell) {
    SubscribeTrain();
    // Same index as a grid cell but a separate object; the manager has to go by index and fetch
    // the grid's own pointer.
    const GridCellPtr twin = Cell({5, 5});
    manager_.AddCell(twin);
    ASSERT_EQ(modifier_.captured.size(), 1u);
    EXPECT_EQ(modifier_.captured[0], At({5, 5}).get());
    // An index outside the grid has no cell to capture.
    manager_.AddCell(Cell({9, 9}));
    EXPECT_EQ(modifier_.captured.size(), 1u);
}

TEST_F(PendingCellsTest, ANewGridEmptiesTheListSilentlyAndRemoveAlwaysTells) {
    manager_.AddCell(At({1, 2}));
    // Drops the entries made by adding the cell, so that what remains can only come from the new
    // grid.
    journal_.clear();
    grid_ = creator_.CreateGrid(std::make_shared<FieldProperty>(6, 6, 1.0f, Vec2{}, Vec2{}));
    EXPECT_TRUE(manager_.PendingCells().empty());
    EXPECT_TRUE(journal_.empty());
    manager_.RemoveCell(At({4, 4}));
    EXPECT_EQ(journal_, (std::vector<std::string>{"save remove 4,4", "flag remove 4,4"}));
}

TEST_F(PendingCellsTest, LoaderOffersPlannedRailsThenPendingsAndLosesNoneToCapturesOnTheWay) {
    SubscribeTrain();
    busy_[{2, 2}] = busy_[{0, 4}] = true;
    // The capture of (5, 0) builds its planned rail, which takes its index out of fakes.
    FieldSaveData data(grid_.gridProperties,
                       CellsData({{5, 0}, {1, 2}, {-1, 3}}, {{0, 5}}, {}, {}));
    // Capturing (5, 0) erases the first planned rail while the loader is still at work, which
    // shifts (1, 2) from position 1 to 0. A walk by position over the live list would then skip
    // (1, 2).
    modifier_.onCapture = [&data](GridCell* cell) {
        auto& fakes = data.cellsData.fakes;
        fakes.erase(std::remove(fakes.begin(), fakes.end(), cell->index), fakes.end());
    };
    PendingCellsLoader loader(manager_);
    loader.LoadPendingCells(data, *grid_.grid);
    // (5, 0) touches no rail and is captured at once, (-1, 3) lies outside the grid and is
    // dropped, and the two cells beside busy rails stay listed in the order offered.
    EXPECT_EQ(modifier_.captured, (std::vector<GridCell*>{At({5, 0}).get()}));
    ASSERT_EQ(manager_.PendingCells().size(), 2u);
    EXPECT_EQ(manager_.PendingCells()[0], At({1, 2}));
    EXPECT_EQ(manager_.PendingCells()[1], At({0, 5}));
}

}  // namespace
}  // namespace rr
