#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "app/LoopRoom.h"
#include "enemies/WaveController.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "main/PartialGame.h"
#include "rails/IRailManager.h"
#include "support/AllocationCounter.h"
#include "support/QuietLog.h"

namespace rr {
namespace {

// A clockwise loop round the edge of a w x h rectangle at (x0, y0).
std::vector<Int2> LoopRectangle(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h) {
    std::vector<Int2> loop;
    for (std::int32_t y = y0; y < y0 + h - 1; ++y)
        loop.push_back({x0, y});
    for (std::int32_t x = x0; x < x0 + w - 1; ++x)
        loop.push_back({x, y0 + h - 1});
    for (std::int32_t y = y0 + h - 1; y > y0; --y)
        loop.push_back({x0 + w - 1, y});
    for (std::int32_t x = x0 + w - 1; x > x0; --x)
        loop.push_back({x, y0});
    return loop;
}

FieldSaveDataPtr FieldWithLoop(Int2 grid, const std::vector<Int2>& loop) {
    const Vec2 offset{0.5f + static_cast<float>((grid.x - 1) / 2),
                      0.5f + static_cast<float>((grid.y - 1) / 2)};
    auto property = std::make_shared<FieldProperty>(grid.x, grid.y, 1.0f, Vec2{0.0f, 0.0f}, offset);
    CellsData cells;
    const std::size_t n = loop.size();
    for (std::size_t k = 0; k < n; ++k)
        cells.rails.emplace_back(loop[k], loop[(k + 1) % n], loop[(k + n - 1) % n]);
    return std::make_shared<FieldSaveData>(property, std::move(cells));
}

// The game's field over real rail pieces, tweens and territory surface, as a level is built.
struct CaptureRig {
    CaptureRig() : game(store, log, 7), saves(game.saves), field(game.field), waves(log) {
        room = std::make_unique<LoopRoom>(field, *saves.saveFieldController, waves);
        keepGrid =
            field.gridCreator->onGridCreated().Subscribe([this](const GridData& g) { grid = g; });
    }

    QuietLog log;
    MemoryKeyValueStore store;
    PartialGame game;
    SavesContainer& saves;
    FieldContainer& field;
    WaveController waves;
    std::unique_ptr<LoopRoom> room;
    GridData grid;
    Subscription keepGrid;
};

// Once a level is built and room is made for its wave's reach, play's captures do not reach
// the heap: new rails and their pieces, the registry's entries, planned rails and their
// pairing, the cells' lists, the save records, the pieces' tweens and the territory surface all
// use room made with the level or the wave.
TEST(CaptureAllocationTest, CapturesAfterTheLevelIsBuiltAllocateNothing) {
    CaptureRig rig;
    rig.saves.saveFieldController->SetSaveFieldData(
        FieldWithLoop({25, 25}, LoopRectangle(8, 8, 9, 9)));
    rig.field.fieldLoader->LoadField();
    // The four rounds below reach up to four cells out from the loop, as a wave of four rings
    // would; the cells beyond are left to no wave.
    for (std::int32_t x = 4; x < 21; ++x)
        for (std::int32_t y = 4; y < 21; ++y)
            rig.grid.At({x, y})->SetWaveCount(0);
    rig.room->MakeRoom(LoopReach::OfWaves(rig.grid, 0, 0));
    const std::size_t railsAtStart = rig.field.railManager->railsCollection().size();
    std::int32_t updates = 0;
    const Subscription counting =
        rig.field.fieldModifier->onFieldUpdate().Subscribe([&updates] { ++updates; });

    // Wave after wave of the cells on the enemy border, in grid order, each capture followed
    // by the fixed step's settling; planned rails appear and pair up on the way.
    long allocations = 0;
    std::size_t captures = 0, mostFakes = 0;
    std::vector<Int2> wave;
    wave.reserve(25 * 25);
    for (int round = 0; round < 4; ++round) {
        wave.clear();
        for (std::int32_t x = 0; x < 25; ++x)
            for (std::int32_t y = 0; y < 25; ++y)
                if (rig.grid.At({x, y})->GetCellState() == CellState::EnemyBorder)
                    wave.push_back({x, y});
        for (std::size_t k = 0; k < wave.size(); k += 2) {
            GridCell* cell = rig.grid.At(wave[k]);
            if (cell->GetCellState() != CellState::EnemyBorder)
                continue;
            const long before = test::AllocationCount();
            rig.field.fieldModifier->AddPlayerCell(cell);
            rig.field.fieldModifier->CheckAddedCells();
            rig.game.engine.tweens.Update(0.05f);
            allocations += test::AllocationCount() - before;
            ++captures;
            mostFakes = std::max(mostFakes, rig.field.fakeCellStorage->fakeRails().size());
        }
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(captures, 40u);
    EXPECT_GT(updates, 10) << "the captures must have moved the loop";
    EXPECT_GT(mostFakes, 0u) << "some captures must have planned rails";
    EXPECT_GT(rig.field.railManager->railsCollection().size(), railsAtStart);
}

}  // namespace
}  // namespace rr
