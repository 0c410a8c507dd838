/*
 * Tests how a cannon picks a target, turns its barrel and fires, along with the damage, reload and
 * speed figures it works with and the controller that updates the cannons. CannonRig joins a real
 * Cannon, MonoCannon and TrainFireManager to doubles for the enemies, the projectiles and the
 * clock. Tests put zombies into the enemy list, call Update once a frame and look at the target,
 * the barrel and the recorded shots. The last test swaps in cannons that only log their ids, to
 * see which ones FireController updates and in what order.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "balance/BalanceData.h"
#include "combat/Cannon.h"
#include "combat/CombatTestDoubles.h"
#include "combat/MonoCannon.h"
#include "combat/TargetScan.h"
#include "combat/TrainFireManager.h"
#include "engine/TweenService.h"
#include "platform/AnimatorParams.h"
#include "platform/ParticleLook.h"
#include "platform/Rotation.h"
#include "train/FireController.h"
#include "train/ICarriageFabric.h"
#include "train/MonoTrainCarriage.h"
#include "train/TrainCarriageController.h"

namespace rr::test {
namespace {

constexpr float kEps = 1e-4f;

// One cannon on a base node at the origin facing +z, so its left side is -x. The barrel turns
// under the base; shots leave from a point in front of the barrel.
struct CannonRig {
    // A frame is 1/16 s, which is exact in binary: eight of them add up to exactly 0.5 s, so the
    // frame counts in the tests do not hang on rounding.
    CannonRig() {
        barrel.SetParent(&base);
        firePoint.SetParent(&barrel);
        firePoint.SetLocalPosition(Vec3(0.0f, 0.5f, 1.0f));
        time.deltaTime = 1.0f / 16.0f;
    }

    static BalanceData Balance() {
        BalanceData balance;
        balance.startDamage = 10.0f;
        balance.damagePerCarriageLevel = 5.0f;
        return balance;
    }

    // Members are built in this order, and mono, damage and cannon are given members declared
    // above them, so those have to stay above.
    SceneNode base{"Canon"};
    SceneNode barrel{"Barrel"};
    SceneNode firePoint{"FirePoint"};
    std::unique_ptr<MonoCannon> mono = MonoCannon::Build(base, &barrel, &firePoint);
    // The damage manager copies the start damage when it is made.
    BalanceData balance = Balance();
    TrainFireManager damage{balance};
    ListEnemyController enemies;
    RecordingProjectiles projectiles;
    StepTime time;
    // Left empty, the cannon looks for itself; gathered, it chooses among the scan's zombies.
    TargetScan scan;
    Cannon cannon{enemies, damage, *mono, projectiles, time, &scan};
};

TEST(TrainFireManager, DamageReloadAndSpeedByLevel) {
    struct Case {
        std::int32_t level;
        float percentDamage;
        float damage;
        float reload;
        float speed;
    };
    // Damage is (10 + 5 * level) * (1 + percent): level 5 with 0.3 gives 35 * 1.3 = 45.5. Reload
    // and speed go by steps of level instead, and level 40 expects the same 0.1 s and factor 10 as
    // level 18 while its damage still grows.
    const Case cases[] = {
        {0, 0.0f, 10.0f, 0.5f, 1.0f},    {1, 0.0f, 15.0f, 0.5f, 1.0f},
        {2, 0.0f, 20.0f, 0.5f, 2.0f},    {3, 0.0f, 25.0f, 0.4f, 2.0f},
        {4, 0.5f, 45.0f, 0.4f, 3.0f},    {5, 0.3f, 45.5f, 0.4f, 3.0f},
        {6, 0.0f, 40.0f, 0.3f, 4.0f},    {11, 0.0f, 65.0f, 0.2f, 6.0f},
        {12, 0.0f, 70.0f, 0.1f, 7.0f},   {17, 0.0f, 95.0f, 0.1f, 9.0f},
        {18, 0.0f, 100.0f, 0.1f, 10.0f}, {40, 1.0f, 420.0f, 0.1f, 10.0f},
    };
    BalanceData balance;
    balance.startDamage = 10.0f;
    balance.damagePerCarriageLevel = 5.0f;
    TrainFireManager manager(balance);
    EXPECT_EQ(manager.PercentDamage(), 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // One manager serves all cases, so each call must replace the former bonus: level 6 after
        // a bonus of 0.3 is back to a plain 40.
        manager.SetPercentDamage(c.percentDamage);
        EXPECT_NEAR(manager.GetCannonDamage(c.level), c.damage, kEps);
        EXPECT_NEAR(manager.GetCannonReload(c.level), c.reload, kEps);
        EXPECT_EQ(manager.GetProjectileSpeed(c.level), c.speed);
    }
}

TEST(Cannon, TargetTestUsesRangeAndTheLeftSide) {
    struct Case {
        const char* name;
        Vec3 target;
        bool dead;
        bool valid;
    };
    // The range includes 8.0 itself. The side test weighs how much of the direction to the target
    // points left: (-3, 0, 6) has 3/6.71 = 0.45 and passes, (-2, 0, 6) has 2/6.32 = 0.32 and
    // fails. A target on the base node has no direction at all and is refused.
    const Case cases[] = {
        {"left at 8.0", {-8.0f, 0.0f, 0.0f}, false, true},
        {"left at 8.01", {-8.01f, 0.0f, 0.0f}, false, false},
        {"straight ahead", {0.0f, 0.0f, 5.0f}, false, false},
        {"straight behind", {0.0f, 0.0f, -5.0f}, false, false},
        {"right", {5.0f, 0.0f, 0.0f}, false, false},
        {"left and dead", {-5.0f, 0.0f, 0.0f}, true, false},
        {"on the base node", {0.0f, 0.0f, 0.0f}, false, false},
        {"left ahead within the side angle", {-3.0f, 0.0f, 6.0f}, false, true},
        {"left ahead beyond the side angle", {-2.0f, 0.0f, 6.0f}, false, false},
        // The height shortens the horizontal product: 3/5 passes, 1.5/4.27 does not.
        {"left and above", {-3.0f, 4.0f, 0.0f}, false, true},
        {"left and steeply above", {-1.5f, 4.0f, 0.0f}, false, false},
    };
    CannonRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnemy enemy(c.target);
        enemy.dead = c.dead;
        EXPECT_EQ(rig.cannon.IsValidTarget(&enemy), c.valid);
    }
    EXPECT_FALSE(rig.cannon.IsValidTarget(nullptr));
}

TEST(Cannon, TargetSideFollowsTheTurnedBaseNode) {
    CannonRig rig;
    // Turned to face +x, the base node's left is +z.
    rig.base.SetWorldPose(Vec3(10.0f, 0.0f, 10.0f), Rotation::Ry(90.0f));
    // All three stand 5 units away, well within range, so only the side decides. The former left
    // is now behind the cannon.
    TestEnemy left(Vec3(10.0f, 0.0f, 15.0f));
    TestEnemy ahead(Vec3(15.0f, 0.0f, 10.0f));
    TestEnemy formerLeft(Vec3(5.0f, 0.0f, 10.0f));
    EXPECT_TRUE(rig.cannon.IsValidTarget(&left));
    EXPECT_FALSE(rig.cannon.IsValidTarget(&ahead));
    EXPECT_FALSE(rig.cannon.IsValidTarget(&formerLeft));
}

// The same choices whether the cannon looks through the zombies itself or through a scan
// gathered for the round of updates, as the fire controller does.
TEST(Cannon, ListOrderChoosesAndTheChoiceHoldsWhileValid) {
    for (const bool scanned : {false, true}) {
        SCOPED_TRACE(scanned ? "scanned" : "alone");
        CannonRig rig;
        TestEnemy far(Vec3(-7.0f, 0.0f, 0.0f));
        TestEnemy near(Vec3(-2.0f, 0.0f, 0.0f));
        TestEnemy outOfRange(Vec3(-20.0f, 0.0f, 0.0f));
        // The null entry must be skipped. The zombie at 7 units wins over the one at 2 because it
        // comes first in the list; distance does not count once within range.
        rig.enemies.list = {nullptr, &outOfRange, &far, &near};
        // The scan is cleared after each update, so a choice cannot come from an earlier frame's
        // gathering. In the run without a scan it stays empty.
        auto update = [&] {
            if (scanned)
                rig.scan.Gather(rig.enemies.list);
            rig.cannon.Update();
            rig.scan.Clear();
        };

        update();
        EXPECT_EQ(rig.cannon.Target(), &far);

        // A zombie that comes nearer, even one earlier in the list, does not take over.
        outOfRange.node.SetWorldPosition(Vec3(-1.0f, 0.0f, 0.0f));
        update();
        EXPECT_EQ(rig.cannon.Target(), &far);

        far.dead = true;
        update();
        EXPECT_EQ(rig.cannon.Target(), &outOfRange);

        // Leaving the firing side drops the target; the next valid one in the list is taken.
        outOfRange.node.SetWorldPosition(Vec3(1.0f, 0.0f, 0.0f));
        update();
        EXPECT_EQ(rig.cannon.Target(), &near);

        near.node.SetWorldPosition(Vec3(-9.0f, 0.0f, 0.0f));
        update();
        EXPECT_EQ(rig.cannon.Target(), nullptr);
    }
}

TEST(Cannon, IdleCannonFiresAtOnceThenWaitsItsReload) {
    struct Case {
        std::int32_t level;
        float percentDamage;
        float damage;
        float speedFactor;
        // Frames of 1/16 s from one shot to the next: 0.4 s needs 7, 0.5 s needs 8.
        int framesBetweenShots;
    };
    // Six frames make 0.375 s and seven 0.4375 s, so 0.4 s needs seven; eight make exactly 0.5 s,
    // which already counts as reloaded. Level 4 with a bonus of 0.5 deals (10 + 20) * 1.5 = 45.
    const Case cases[] = {{0, 0.0f, 10.0f, 1.0f, 8}, {4, 0.5f, 45.0f, 3.0f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CannonRig rig;
        rig.damage.SetPercentDamage(c.percentDamage);
        rig.cannon.SetLevel(c.level);
        EXPECT_EQ(rig.cannon.ProjectileMultiplySpeed(), c.speedFactor);

        // Two seconds without a target: no turn, no shot, but the delay grows.
        const Quat barrelBefore = rig.barrel.WorldRotation();
        // 32 frames of 1/16 s outlast both reloads, so the cannon is ready when a zombie appears.
        for (int i = 0; i < 32; ++i) {
            rig.cannon.Update();
        }
        EXPECT_TRUE(rig.projectiles.shots.empty());
        EXPECT_EQ(rig.barrel.WorldRotation(), barrelBefore);
        EXPECT_EQ(rig.mono->anim->CurrentState(), "");

        TestEnemy enemy(Vec3(-5.0f, 0.0f, 0.0f));
        rig.enemies.list = {&enemy};
        rig.cannon.Update();
        ASSERT_EQ(rig.projectiles.shots.size(), 1u);
        // This refers into the shots vector, whose storage can move when the next shot is added,
        // so it is not used after the loop below starts.
        const Shot& shot = rig.projectiles.shots[0];
        EXPECT_EQ(shot.target, &enemy);
        EXPECT_NEAR(shot.damage, c.damage, kEps);
        EXPECT_EQ(shot.speedMultiply, c.speedFactor);
        // The fire point is read after the update, so the barrel has to turn before the shot takes
        // its start position; in the other order the two would differ.
        EXPECT_LT(glm::length(shot.startPose - rig.firePoint.WorldPosition()), kEps);
        EXPECT_EQ(rig.mono->anim->CurrentState(), "Fire");
        EXPECT_EQ(rig.mono->firePs, rig.firePoint.Get<ParticleLook>());
        EXPECT_EQ(rig.mono->firePs->PlayCount(), 1);

        int frames = 0;
        while (rig.projectiles.shots.size() == 1u && frames < 100) {
            rig.cannon.Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBetweenShots);
        EXPECT_EQ(rig.mono->firePs->PlayCount(), 2);
    }
}

TEST(Cannon, DamageUpgradeCountsFromTheNextShot) {
    CannonRig rig;
    TestEnemy enemy(Vec3(-5.0f, 0.0f, 0.0f));
    rig.enemies.list = {&enemy};
    // With 8 frames to a reload, each run of 8 updates holds one shot: 10 damage before the
    // upgrade and 10 * (1 + 1) = 20 after it.
    for (int i = 0; i < 8; ++i) {
        rig.cannon.Update();
    }
    rig.damage.SetPercentDamage(1.0f);
    for (int i = 0; i < 8; ++i) {
        rig.cannon.Update();
    }
    ASSERT_EQ(rig.projectiles.shots.size(), 2u);
    EXPECT_EQ(rig.projectiles.shots[0].damage, 10.0f);
    EXPECT_EQ(rig.projectiles.shots[1].damage, 20.0f);
}

TEST(Cannon, BarrelTurnsAboutTheVerticalAxisOnly) {
    struct Case {
        const char* name;
        Quat start;
        Vec3 target;
        float deltaTime;
        // The barrel's forward direction after one frame.
        Vec3 forward;
    };
    const float half = std::sqrt(0.5f);
    // The share of the turn made in a frame is 10 * deltaTime, held to at most 1: 0.1 s makes the
    // full 90 degrees, 0.05 s makes 45, which faces (-0.707, 0, 0.707).
    const Case cases[] = {
        {"full turn to the left", Rotation::Identity(), {-5.0f, 0.0f, 0.0f}, 0.1f, {-1, 0, 0}},
        {"factor above 1 counts as 1", Rotation::Identity(), {-5.0f, 0.0f, 0.0f}, 1.0f, {-1, 0, 0}},
        {"half way at factor 0.5",
         Rotation::Identity(),
         {-5.0f, 0.0f, 0.0f},
         0.05f,
         {-half, 0, half}},
        {"a target above is faced level",
         Rotation::Identity(),
         {-3.0f, 3.0f, 0.0f},
         0.1f,
         {-1, 0, 0}},
        {"a tilted barrel comes level",
         Rotation::Euler(30.0f, 0.0f, 0.0f),
         {-5.0f, 0.0f, 0.0f},
         0.1f,
         {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CannonRig rig;
        rig.time.deltaTime = c.deltaTime;
        rig.barrel.SetWorldRotation(c.start);
        TestEnemy enemy(c.target);
        rig.enemies.list = {&enemy};
        rig.cannon.Update();
        const Quat q = rig.barrel.WorldRotation();
        // With x and z at zero the rotation is about y alone, and unit length rules out any
        // scaling.
        EXPECT_NEAR(q.x, 0.0f, kEps);
        EXPECT_NEAR(q.z, 0.0f, kEps);
        EXPECT_NEAR(glm::length(q), 1.0f, kEps);
        EXPECT_LT(glm::length(rig.barrel.Forward() - c.forward), 1e-3f);
    }
}

TEST(Cannon, TiltedBarrelTurnedPartWayStaysLevelAndUnscaled) {
    CannonRig rig;
    rig.time.deltaTime = 0.05f;
    // At half a turn, simply blending this tilt with the level goal would leave some of it. The
    // tilt has to go entirely in the first frame, and only the heading is turned by half.
    rig.barrel.SetWorldRotation(Rotation::Euler(40.0f, 0.0f, 0.0f));
    TestEnemy enemy(Vec3(-5.0f, 0.0f, 0.0f));
    rig.enemies.list = {&enemy};
    rig.cannon.Update();
    const Quat q = rig.barrel.WorldRotation();
    EXPECT_NEAR(q.x, 0.0f, kEps);
    EXPECT_NEAR(q.z, 0.0f, kEps);
    EXPECT_NEAR(glm::length(q), 1.0f, kEps);
    EXPECT_NEAR(rig.barrel.Forward().y, 0.0f, kEps);
    EXPECT_LT(glm::length(rig.barrel.Up() - Vec3(0.0f, 1.0f, 0.0f)), kEps);
}

// A cannon that writes its name into a shared log when it is updated.
class LoggingCannon final : public ICarriageCannon {
  public:
    LoggingCannon(std::vector<int>& log, int id) : log(log), id(id) {}
    void Update() override { log.push_back(id); }
    void Fire() override {}
    std::int32_t Level() const override { return level; }
    void SetLevel(std::int32_t value) override { level = value; }

    std::vector<int>& log;
    int id;
    std::int32_t level = 0;
};

// A carriage that is only its cannon and its level.
class CannonCarriage final : public ITrainCarriage {
  public:
    CannonCarriage(std::vector<int>& log, int id, TweenService& tweens)
        : cannon(log, id), mono(node, tweens) {}
    SceneNode* transform() const override { return &node; }
    void Move(float) override {}
    float current_t() const override { return 0.0f; }
    IRailData* currentRail() const override { return nullptr; }
    void SetupPosition(IRailData*, float) override {}
    void SetupPosition(IRailData*) override {}
    ICarriageCannon* GetCannon() const override { return &cannon; }
    std::int32_t Level() const override { return cannon.level; }
    void SetLevel(std::int32_t level) override { cannon.SetLevel(level); }
    MonoTrainCarriage& GetMonoTrainCarriage() const override { return mono; }
    void Animate(AnimateMode) override {}

    // Const getters hand out non-const access to these, hence mutable. mono is built from node, so
    // node has to come first.
    mutable LoggingCannon cannon;
    mutable SceneNode node{"Carriage"};
    mutable MonoTrainCarriage mono;
};

class CannonCarriageFabric final : public ICarriageFabric {
  public:
    explicit CannonCarriageFabric(std::vector<int>& log) : log(log) {}
    TrainCarriagePtr CreateCarriage(std::int32_t, bool) override {
        // Ids run from 1 in the order of making, so the log shows which carriage each update came
        // from. The level and flag asked for are ignored.
        return std::make_shared<CannonCarriage>(log, nextId++, tweens);
    }
    void RemoveCarriage(const TrainCarriagePtr&) override {}

    std::vector<int>& log;
    int nextId = 1;
    TweenService tweens;
};

TEST(FireController, FollowsTheCarriagesAndUpdatesInAddingOrder) {
    std::vector<int> log;
    CannonCarriageFabric fabric(log);
    TrainCarriageController carriages(fabric);
    // Built while there are no carriages, so the cannons of those added below can reach it only
    // through the carriage controller.
    FireController fire(carriages);
    for (int i = 0; i < 3; ++i) {
        carriages.AddCarriage(0, false);
    }
    fire.Update();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));

    // This copy of the pointer keeps the removed carriage alive, so that its cannon can still be
    // passed to RemoveCannon below.
    const TrainCarriagePtr second = carriages.Carriages()[1];
    carriages.RemoveCarriage(second);
    log.clear();
    fire.Update();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));

    // A cannon already held is not added twice; removing an unknown one changes nothing.
    fire.AddCannon(carriages.Carriages()[0]->GetCannon());
    fire.RemoveCannon(second->GetCannon());
    fire.AddCannon(nullptr);
    log.clear();
    fire.Update();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace rr::test
