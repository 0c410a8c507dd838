/*
 * Drives the enemy controller frame by frame and checks where, when and how many zombies it
 * releases, and what happens when they die or the grid changes. A wave has a budget, and each
 * border cell of that wave has its own count; a spawn uses up one of both. The rig joins the
 * controller to fakes for the grid, borders, pool and gold, and tests set up the cells before
 * starting the wave. A seeded generator makes the random choices repeatable.
 */
#include "enemies/EnemyController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "enemies/EnemiesInFieldData.h"
#include "enemies/EnemyVisualCollection.h"
#include "enemies/WaveInfo.h"
#include "platform/SceneNode.h"
#include "support/EnemyFakes.h"

namespace rr::enemyTest {
namespace {

// One enemy controller over a 20 x 20 grid of unit cells, the field's centre at (10, 0, 10).
struct EnemyRig {
    // The controller takes references to the members above it, so they must stay declared before
    // it.
    FakeGridCreator grids;
    FakeBorderStorage borders;
    FakeStatController stats;
    FakeEnemyPool pool;
    FakeCurrency gold;
    EnemyVisualCollection looks;
    BalanceData balance;
    // The seed matters: one test replays the draws with a second generator started from the same
    // 7.
    Random random{7};
    SceneNode centre{"centre"};
    EnemyController controller{&centre, grids, borders, stats, pool, gold, looks, balance, random};
    std::vector<IEnemy*> killed;

    EnemyRig() {
        centre.SetLocalPosition(Vec3(10.0f, 0.0f, 10.0f));
        pool.CreatePool(controller);
        // Announced once the controller exists, so that it receives the grid.
        grids.Announce(MakeUnitGrid(20, 20));
        controller.OnEnemyKill().Subscribe([this](IEnemy* e) { killed.push_back(e); });
    }

    // Changes the cell inside the announced grid but does not make it a border, so it releases
    // nothing by itself.
    GridCellPtr Cell(std::int32_t x, std::int32_t y, std::int32_t wave, std::int32_t count) {
        const GridCellPtr& cell = grids.grid.Ptr({x, y});
        cell->SetWaveCount(wave);
        cell->enemyCount = count;
        return cell;
    }
    GridCellPtr Border(std::int32_t x, std::int32_t y, std::int32_t wave, std::int32_t count) {
        GridCellPtr cell = Cell(x, y, wave, count);
        // Wave and count are set before this call, so whoever hears of the new border finds them
        // ready.
        borders.AddCell(cell);
        return cell;
    }
    void Start(std::int32_t wave, std::int32_t budget) {
        WaveInfo info;
        info.enemyLeft = budget;
        controller.StartWave(wave, info);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            controller.Update();
    }
    // The cast relies on the fake pool handing out FakeEnemy objects. The index must be below the
    // number in play, and it shifts when an earlier zombie is removed.
    FakeEnemy& Enemy(std::size_t i) { return static_cast<FakeEnemy&>(*controller.enemies()[i]); }
};

// One zombie comes per frame, and the one that uses up the budget is the boss. The cell leaves the
// border list when its count runs out.
TEST(EnemyController, BudgetOfFiveFromOneCellEndsWithTheBoss) {
    EnemyRig rig;
    rig.Border(12, 3, 0, 5);
    rig.Start(0, 5);
    for (std::size_t frame = 0; frame < 5; ++frame) {
        rig.Frames(1);
        ASSERT_EQ(rig.controller.enemies().size(), frame + 1);
        EXPECT_EQ(rig.Enemy(frame).data.isBoss, frame == 4) << "spawn " << frame;
        EXPECT_EQ(rig.Enemy(frame).Index(), Int2(12, 3));
        EXPECT_EQ(rig.Enemy(frame).data.wave, 0);
    }
    EXPECT_TRUE(rig.controller.borders().empty());
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 0);
    rig.Frames(3);
    EXPECT_EQ(rig.controller.enemies().size(), 5u);
    // Every zombie in play walks on every frame, the newest included.
    EXPECT_EQ(rig.Enemy(0).moves, 7);
    EXPECT_EQ(rig.Enemy(4).moves, 3);
}

// By default at most 100 zombies are in play at once. Reaching that number pauses the wave and
// leaves the other 50 in the budget.
TEST(EnemyController, NoSpawnWhileTheLimiterIsReached) {
    EnemyRig rig;
    rig.Border(12, 3, 0, 150);
    rig.Start(0, 150);
    rig.Frames(100);
    ASSERT_EQ(rig.controller.enemies().size(), 100u);
    rig.Frames(5);
    EXPECT_EQ(rig.controller.enemies().size(), 100u);
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 50);
    rig.Enemy(0).Die();
    EXPECT_EQ(rig.controller.enemies().size(), 99u);
    // Two frames bring only one zombie, because the first spawn fills the limit again.
    rig.Frames(2);
    EXPECT_EQ(rig.controller.enemies().size(), 100u);
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 49);
}

// The cell (15, 10) lies 5 units from the centre: zombies start 12.5 to 14.5 units out and
// walk to 4.5 units out; about half take the stats of one of the two waves before.
TEST(EnemyController, SpawnGeometryAndStatsWaves) {
    struct Case {
        std::int32_t wave;
        // The waves whose stats may be used: the current one and up to two before it, but not
        // below 0.
        std::set<std::int32_t> fakeWaves;
    };
    const Case cases[] = {{0, {0}}, {1, {0, 1}}, {2, {0, 1, 2}}, {6, {4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        EnemyRig rig;
        // Raised above the default so that all 400 zombies can be in play together.
        rig.controller.enemyLimiter = 1000;
        rig.Border(15, 10, c.wave, 400);
        rig.Start(c.wave, 400);
        rig.Frames(400);
        ASSERT_EQ(rig.controller.enemies().size(), 400u);
        std::map<std::int32_t, int> seen;
        float nearest = 100.0f, farthest = 0.0f;
        for (std::size_t i = 0; i < 400; ++i) {
            const EnemyData& d = rig.Enemy(i).data;
            const float start = glm::length(d.startPose - rig.centre.WorldPosition());
            nearest = std::min(nearest, start);
            farthest = std::max(farthest, start);
            // The walk ends at 5 - 0.5 = 4.5 units, and the start lies 8 to 10 units further out,
            // which gives 12.5 to 14.5.
            ASSERT_GE(start, 12.5f - 1e-4f);
            ASSERT_LE(start, 14.5f + 1e-4f);
            ASSERT_NEAR(glm::length(d.endPosition - rig.centre.WorldPosition()), 4.5f, 1e-4f);
            ASSERT_EQ(d.startPose.y, 0.0f);
            ASSERT_NEAR(d.endPosition.z, 10.0f, 1e-5f);
            ASSERT_TRUE(c.fakeWaves.count(d.fakeWave)) << d.fakeWave;
            ++seen[d.fakeWave];
        }
        // With 400 draws both ends of the range should be nearly reached; a fixed distance would
        // fail here.
        EXPECT_LT(nearest, 12.7f);
        EXPECT_GT(farthest, 14.3f);
        EXPECT_EQ(seen.size(), c.fakeWaves.size());
        if (c.wave > 0) {
            // Half of 400 is 200, and a margin of 40 either way allows for chance.
            EXPECT_GT(seen[c.wave], 160);
            EXPECT_LT(seen[c.wave], 240);
        }
    }
}

// A second generator with the same seed replays the draws: cell, range, r, then the stats wave.
TEST(EnemyController, RandomDrawsComeInTheOrderCellRangeChanceWave) {
    EnemyRig rig;
    rig.Border(3, 4, 3, 10);
    rig.Border(16, 2, 3, 10);
    rig.Start(3, 20);
    Random mirror{7};
    const Vec3 centre = rig.centre.WorldPosition();
    // The fourth draw happens only when r is 50 or more. One draw too many or too few in the
    // controller would put all later zombies out of step with the mirror.
    for (std::size_t i = 0; i < 20; ++i) {
        // Read before the frame runs, since a spawn can empty a cell and take it off the list.
        const auto cells = rig.controller.borders();
        const GridCell& cell = *cells[static_cast<std::size_t>(
                                          mirror.Range(0, static_cast<std::int32_t>(cells.size())))]
                                    .first;
        const float range = mirror.Range(8.0f, 10.0f);
        const std::int32_t r = mirror.Range(0, 100);
        // The upper bound is exclusive: wave 3 falls back to wave 1 or 2.
        const std::int32_t fakeWave = r >= 50 ? mirror.Range(1, 3) : 3;
        const Vec3 d = glm::normalize(cell.centerPose - centre);
        // The direction points outwards from the centre, so the zombie stops half a unit inside
        // the cell's centre and starts on the same line further out.
        const Vec3 end = cell.centerPose - 0.5f * d;

        rig.Frames(1);
        const EnemyData& got = rig.Enemy(i).data;
        ASSERT_EQ(got.index, cell.index) << i;
        ASSERT_EQ(got.fakeWave, fakeWave) << i;
        ASSERT_NEAR(glm::length(got.endPosition - end), 0.0f, 1e-5f) << i;
        ASSERT_NEAR(glm::length(got.startPose - (end + range * d)), 0.0f, 1e-4f) << i;
    }
}

TEST(EnemyController, SpawnsOnlyFromBordersOfTheCurrentWave) {
    EnemyRig rig;
    rig.Border(5, 5, 0, 3);
    rig.Border(6, 5, 1, 3);
    // Both cells have counts but are not borders yet, so the wave stalls at 3 of 5 zombies.
    const GridCellPtr later = rig.Cell(5, 6, 0, 2);
    const GridCellPtr laterOfNextWave = rig.Cell(6, 6, 1, 4);
    rig.Start(0, 5);
    rig.Frames(4);
    EXPECT_EQ(rig.controller.enemies().size(), 3u);

    // Cells that become borders during the wave: only the current wave's one releases zombies.
    rig.borders.AddCell(laterOfNextWave);
    rig.borders.AddCell(later);
    ASSERT_EQ(rig.controller.borders().size(), 1u);
    EXPECT_EQ(rig.controller.borders()[0].second, 2);
    rig.Frames(4);
    ASSERT_EQ(rig.controller.enemies().size(), 5u);
    // The cells of wave 0 have x = 5 and those of wave 1 have x = 6, so x alone tells them apart.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rig.Enemy(i).data.index.x, 5) << i;
    // The boss depends on the budget, not on the cell: the fifth zombie is the boss even from a
    // late border.
    EXPECT_TRUE(rig.Enemy(4).data.isBoss);
}

// The three zombies not yet released stay in the budget, as no other border can supply them.
TEST(EnemyController, RemovedBorderReleasesNoMore) {
    EnemyRig rig;
    const GridCellPtr cell = rig.Border(5, 5, 0, 5);
    rig.Start(0, 5);
    rig.Frames(2);
    rig.borders.RemoveCell(cell);
    rig.Frames(5);
    EXPECT_EQ(rig.controller.enemies().size(), 2u);
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 3);
}

TEST(EnemyController, ForceKillPaysAndReportsEveryZombieOfTheCell) {
    EnemyRig rig;
    rig.Border(5, 5, 2, 3);
    rig.Border(7, 5, 2, 1);
    rig.Start(2, 4);
    rig.Frames(4);
    ASSERT_EQ(rig.controller.enemies().size(), 4u);
    std::int32_t expectedGold = 0;
    IEnemy* survivor = nullptr;
    // Summed before the kill from the zombies themselves, because the random cell choice decides
    // which cell gets the boss.
    for (IEnemy* e : rig.controller.enemies()) {
        if (e->Index() == Int2(5, 5))
            expectedGold += e->Gold();
        else
            survivor = e;
    }

    rig.controller.ForceKill({5, 5});
    EXPECT_EQ(rig.killed.size(), 3u);
    EXPECT_EQ(rig.gold.payments, 3);
    EXPECT_EQ(rig.gold.gold, expectedGold);
    ASSERT_EQ(rig.controller.enemies().size(), 1u);
    EXPECT_EQ(rig.controller.enemies()[0], survivor);
    // The killed zombies went back to the pool; only the survivor is still out.
    EXPECT_EQ(rig.pool.out, 1);

    // A zombie that is no longer in play is not killed or paid twice.
    rig.controller.KillEnemy(rig.killed[0]);
    EXPECT_EQ(rig.killed.size(), 3u);
    EXPECT_EQ(rig.gold.payments, 3);

    std::vector<std::int32_t> damage;
    // Damage to another zombie would be recorded as -1, so one comparison checks both target and
    // amount.
    rig.controller.OnEnemyDamage().Subscribe(
        [&](IEnemy* e, std::int32_t d) { damage.push_back(e == survivor ? d : -1); });
    // Listeners get whole numbers, with 7.9 cut to 7.
    survivor->SetDamage(7.9f);
    EXPECT_EQ(damage, std::vector<std::int32_t>{7});
}

TEST(EnemyController, KillAllPaysEveryZombie) {
    EnemyRig rig;
    rig.Border(5, 5, 0, 3);
    rig.Start(0, 3);
    rig.Frames(3);
    rig.controller.KillAllEnemies();
    EXPECT_TRUE(rig.controller.enemies().empty());
    EXPECT_EQ(rig.killed.size(), 3u);
    // An ordinary zombie pays 10 and the boss, third of three, pays 1000.
    EXPECT_EQ(rig.gold.gold, 10 + 10 + 1000);
}

// Zombies cleared by a new grid are not kills: they return to the pool with no notice and no
// payment. The budget drops from 3 to 0, so later frames spawn nothing.
TEST(EnemyController, NewGridReturnsZombiesWithoutGold) {
    EnemyRig rig;
    rig.Border(5, 5, 0, 6);
    rig.Start(0, 6);
    rig.Frames(3);
    ASSERT_EQ(rig.pool.out, 3);

    rig.grids.Announce(MakeUnitGrid(20, 20));
    EXPECT_TRUE(rig.controller.enemies().empty());
    EXPECT_EQ(rig.pool.out, 0);
    EXPECT_TRUE(rig.killed.empty());
    EXPECT_EQ(rig.gold.payments, 0);
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 0);
    rig.Frames(3);
    EXPECT_TRUE(rig.controller.enemies().empty());
}

// Of five saved zombies only the two of cell (5, 5) return. The others lie on a cell that is no
// border, on a border of another wave, and outside the 20 x 20 grid.
TEST(EnemyController, SavedZombiesOfTheWaveBordersComeBackAtWaveStart) {
    EnemyRig rig;
    rig.Border(5, 5, 1, 4);
    rig.Cell(6, 6, 1, 2);    // of the wave, but not a border
    rig.Border(7, 7, 0, 1);  // a border of the wave before
    auto saved = std::make_shared<EnemiesInFieldData>();
    saved->enemiesInField = {
        EnemyInfo({5, 5}, Vec3(1, 0, 2), Vec3(3, 0, 4), 0, false),
        EnemyInfo({6, 6}, Vec3(1, 0, 1), Vec3(2, 0, 2), 1, false),
        EnemyInfo({7, 7}, Vec3(1, 0, 1), Vec3(2, 0, 2), 0, false),
        EnemyInfo({40, 40}, Vec3(1, 0, 1), Vec3(2, 0, 2), 0, false),
        EnemyInfo({5, 5}, Vec3(5, 0, 6), Vec3(7, 0, 8), 1, true),
    };
    // Must be handed over before the wave starts, because the zombies are restored by the start
    // itself, without a frame.
    rig.controller.SetLoadFieldData(saved);
    rig.Start(1, 6);

    ASSERT_EQ(rig.controller.enemies().size(), 2u);
    const EnemyData& first = rig.Enemy(0).data;
    EXPECT_EQ(first.index, Int2(5, 5));
    EXPECT_EQ(first.startPose, Vec3(1, 0, 2));
    EXPECT_EQ(first.endPosition, Vec3(3, 0, 4));
    // The stats wave comes from the save, while the wave itself is the one being started.
    EXPECT_EQ(first.fakeWave, 0);
    EXPECT_EQ(first.wave, 1);
    EXPECT_FALSE(first.isBoss);
    EXPECT_TRUE(rig.Enemy(1).data.isBoss);
    EXPECT_EQ(rig.Enemy(1).Gold(), 1000);
    // Restored zombies count as released: the budget falls from 6 to 4 and the cell's count from 4
    // to 2.
    EXPECT_EQ(rig.controller.enemyToSpawnRemaining(), 4);
    ASSERT_EQ(rig.controller.borders().size(), 1u);
    EXPECT_EQ(rig.controller.borders()[0].second, 2);
}

}  // namespace
}  // namespace rr::enemyTest
