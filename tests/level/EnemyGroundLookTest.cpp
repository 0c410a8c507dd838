#include <gtest/gtest.h>

#include "engine/SceneGraph.h"
#include "engine/UpdateStreams.h"
#include "field/GridCell.h"
#include "level/EnemyGroundLook.h"
#include "level/LevelData.h"
#include "level/LevelVisualController.h"
#include "support/EnemyFakes.h"
#include "support/FakeLevelManager.h"

namespace rr {
namespace {

// The three colours are spaced so that single channels tell them apart: green rises from 0.4 to
// 0.8 between ground and first wave, and red climbs to 1.0 towards the last wave.
const Color kGround{0.2f, 0.4f, 0.2f};
const Color kFirstWave{0.4f, 0.8f, 0.4f};
const Color kLastWave{1.0f, 0.0f, 0.0f};

struct GroundRig {
    SceneGraph scene;
    UpdateStreams streams;
    enemyTest::FakeGridCreator grids;
    FakeLevelManager levels;
    LevelVisualController zones{{[] {
                                    LevelZoneInfo zone;
                                    zone.planeMaterial.color = kGround;
                                    zone.enemyWaveGradient =
                                        Gradient::Between(kFirstWave, kLastWave);
                                    return zone;
                                }()},
                                nullptr,
                                nullptr};
    EnemyGroundLook look{scene, EnemyGroundSettings{}};

    GroundRig() {
        zones.Init();
        look.Init(grids, levels, zones, streams);
        // Raised last, because an event reaches just the listeners connected before it.
        levels.fieldLoaded.Raise(LevelData{}, true);
    }
    GridCell& Cell(int x, int y) { return *grids.grid.At(Int2(x, y)); }
};

TEST(EnemyGroundLookTest, EnemyCellsAreTintedByTheirWaveAndBorderCellsMarked) {
    GroundRig rig;
    rig.grids.Announce(enemyTest::MakeUnitGrid(4, 4));
    rig.Cell(0, 0).SetCellState(CellState::Player);
    rig.Cell(1, 0).SetCellState(CellState::Rail);
    rig.Cell(2, 0).SetCellState(CellState::EnemyBorder);
    rig.Cell(2, 0).SetWaveCount(0);
    rig.Cell(3, 0).SetWaveCount(0);
    rig.Cell(3, 1).SetWaveCount(5);
    rig.levels.loaded.Raise();
    rig.streams.Run(UpdateStream::Component);
    // Marks are made only where a border can come in the level: on the cells of its waves, of
    // the territory and of the loop, and beside them. Rows 0 and 1 and the two cells beside
    // (3, 1) in row 2; the ground beyond stays as it is and needs none.
    const SceneNode* ground = rig.scene.Root()->Children().front();
    std::size_t marks = 0;
    for (const SceneNode* tile : ground->Children())
        marks += tile->Children().size();
    EXPECT_EQ(marks, 10u);

    for (Int2 i : {Int2(0, 0), Int2(1, 0)}) {
        EXPECT_FALSE(rig.look.LookOf(i).tile) << "the territory and the loop show no tile";
        EXPECT_FALSE(rig.look.LookOf(i).mark);
    }
    const auto border = rig.look.LookOf({2, 0});
    const auto first = rig.look.LookOf({3, 0});
    const auto later = rig.look.LookOf({3, 1});
    EXPECT_TRUE(border.tile && border.mark);
    EXPECT_TRUE(first.tile && !first.mark);
    EXPECT_TRUE(later.tile && !later.mark);
    // A first-wave tile lies between the ground and the wave's colour; a later wave is redder.
    EXPECT_GT(first.color.g, kGround.g);
    EXPECT_LT(first.color.g, kFirstWave.g);
    EXPECT_GT(later.color.r, first.color.r);
    EXPECT_LT(border.color.g + border.color.r + border.color.b,
              first.color.g + first.color.r + first.color.b)
        << "border cells are darker";

    // A capture turns the cell's tile off, a cell given to a later wave takes its colour and one
    // given back to the zombies shows again, each in the next frame.
    rig.Cell(2, 0).SetCellState(CellState::Player);
    rig.Cell(3, 0).SetWaveCount(5);
    rig.Cell(0, 0).SetCellState(CellState::EnemyBorder);
    rig.streams.Run(UpdateStream::Component);
    EXPECT_FALSE(rig.look.LookOf({2, 0}).tile);
    EXPECT_FALSE(rig.look.LookOf({2, 0}).mark);
    EXPECT_EQ(rig.look.LookOf({3, 0}).color.r, later.color.r);
    EXPECT_TRUE(rig.look.LookOf({0, 0}).tile && rig.look.LookOf({0, 0}).mark);
    EXPECT_LT(rig.look.LookOf({0, 0}).color.r, later.color.r) << "a border cell of wave 0";
    const std::size_t nodes = rig.scene.Root()->Children().size();
    rig.grids.Announce(enemyTest::MakeUnitGrid(3, 3));
    rig.streams.Run(UpdateStream::Component);
    EXPECT_EQ(rig.scene.Root()->Children().size(), nodes);
    EXPECT_TRUE(rig.look.LookOf({2, 2}).tile);
    EXPECT_FALSE(rig.look.LookOf({3, 3}).tile) << "a cell of the old grid has no tile";
}

}  // namespace
}  // namespace rr
