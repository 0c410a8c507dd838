/*
 * Follows an enemy from its balance figures to its place in the pool. Wave and boss flag give gold
 * and hit points, SetData turns them into a spawned zombie, Move sets a velocity or an attack, and
 * SetDamage takes hit points and reports to a recording controller. Walking needs two calls, Move
 * to set the velocity and a PhysicsWorld step to apply it. The pool tests use a fabric that counts
 * what it makes, and the last test raises level loads by hand to see the colours follow the zone.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "EnemyTestDoubles.h"
#include "enemies/EnemyFabric.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyVisualCollection.h"
#include "enemies/ZombieEnemy.h"
#include "enemies/ZombieTemplate.h"
#include "engine/PhysicsWorld.h"
#include "engine/SceneGraph.h"
#include "level/ILevelVisualController.h"
#include "platform/AnimatorParams.h"
#include "platform/MeshLook.h"
#include "platform/PhysicsBody.h"
#include "platform/Random.h"
#include "platform/SceneNode.h"
#include "support/FakeLevelManager.h"

namespace rr {
namespace {

// Gold is the base plus the wave times its factors, truncated, and hp is the base plus 1.5 per
// wave. The boss factor multiplies just the wave part of the gold but the whole of the hp, so a
// boss of wave 3 has (5 + 4.5) * 4 = 38.
TEST(EnemyStatsTest, FollowTheBalanceFormulas) {
    BalanceData b;
    b.coinsPerUnit = 10;
    b.multiplyCoinPerWave = 2.0f;
    b.bossMultiplyCoins = 3.0f;
    b.enemyHp = 5.0f;
    b.multiplyEnemyHpPerWave = 1.5f;
    b.bossMultiplyHp = 4.0f;
    struct Case {
        float coinsPerWave;
        std::int32_t wave;
        bool boss;
        std::int32_t gold;
        float hp;
    };
    const Case cases[] = {
        {2.0f, 0, false, 10, 5.0f},   // wave 0 pays only the base gold
        {2.0f, 0, true, 10, 20.0f},   // and the boss factor leaves it alone
        {2.0f, 4, false, 18, 11.0f},  // 2 * 4 + 10
        {2.0f, 4, true, 34, 44.0f},   // 2 * 4 * 3 + 10; hp (5 + 6) * 4
        {0.7f, 3, false, 12, 9.5f},   // 12.1 truncated; hp kept as it is
        {0.7f, 3, true, 16, 38.0f},   // 16.3 truncated
    };
    for (const Case& c : cases) {
        b.multiplyCoinPerWave = c.coinsPerWave;
        const EnemyStats s = EnemyStatsController(b).GetEnemyStats(c.wave, c.boss);
        EXPECT_EQ(s.gold, c.gold) << "wave " << c.wave << " boss " << c.boss;
        EXPECT_FLOAT_EQ(s.hp, c.hp) << "wave " << c.wave << " boss " << c.boss;
    }
}

// One zombie from the real template, with a controller that records its reports.
struct ZombieFixture : testing::Test {
    // Declaration order matters, as members are built from top to bottom and destroyed in reverse:
    // the template needs the scene and the generator, the fabric needs the template, and the
    // zombie goes before the controller and the scene.
    SceneGraph scene;
    Random random{7};
    ZombieTemplate zombieTemplate{scene, ZombieTemplateSettings{}, random};
    test::RecordingEnemyController controller;
    EnemyFabric fabric{zombieTemplate, random};
    std::unique_ptr<IEnemy> made = fabric.CreateEnemy(controller);
    ZombieEnemy& zombie = static_cast<ZombieEnemy&>(*made);

    // Calling this again on the same object stands for a respawn: the zombie and its node are
    // reused, so SetData has to reset what the last life left behind.
    void Spawn(float hp, Vec3 start, Vec3 end, bool boss = false, float scale = 1.0f) {
        zombie.SetData(EnemyData(EnemyStats(hp, 4), {2, 3}, start, end, 1, 1,
                                 EnemyVisualData(Color(0.2f, 0.4f, 0.6f), scale), boss, nullptr));
    }
    AnimatorParams& Animator() { return *zombie.transform()->Get<AnimatorParams>(); }
    PhysicsBody& Body() { return *zombie.transform()->Get<PhysicsBody>(); }
};

TEST_F(ZombieFixture, SpawnSetsItsRecordLooksAndAnimatorParameters) {
    Spawn(3.0f, {1, 0, 2}, {4, 0, 6}, false, 1.3f);
    EXPECT_EQ(zombie.Index(), Int2(2, 3));
    EXPECT_EQ(zombie.Gold(), 4);
    EXPECT_FALSE(zombie.IsDead());
    EXPECT_EQ(zombie.transform()->WorldPosition(), Vec3(1, 0, 2));
    EXPECT_GE(zombie.speed, 0.5f);
    EXPECT_LE(zombie.speed, 1.0f);
    EXPECT_FLOAT_EQ(Animator().GetFloat("WalkId"), zombie.speed / zombie.maxSpeed);
    EXPECT_FLOAT_EQ(Animator().GetFloat("DieId"), zombie.speed / zombie.maxSpeed);
    const float attack = Animator().GetFloat("AttackId");
    EXPECT_TRUE(attack == 0.0f || attack == 0.5f || attack == 1.0f) << attack;
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_EQ(zombie.transform()->LocalScale(), Vec3(1.3f));
    SceneNode* body = zombie.transform()->FindChild("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Get<MeshLook>()->GetColor(0), Color(0.2f, 0.4f, 0.6f));

    // After the node moves, the next call returns the same address with the new pose, so a
    // reference taken earlier shows the change too. Code that needs the old values has to copy
    // them.
    EnemyInfo& info = zombie.GetEnemyInfo();
    EXPECT_EQ(info, EnemyInfo({2, 3}, {1, 0, 2}, {4, 0, 6}, 1, false));
    zombie.transform()->SetWorldPosition({3, 0, 3});
    EXPECT_EQ(&zombie.GetEnemyInfo(), &info);
    EXPECT_EQ(info.pose, Vec3(3, 0, 3));
}

TEST_F(ZombieFixture, AHitBeyondItsHitPointsReportsTheTruncatedDamageAndKills) {
    Spawn(3.0f, {0, 0, 0}, {5, 0, 0});
    zombie.SetDamage(7.9f);
    // Hit points stop at 0 and do not go to 3 - 7.9 = -4.9, while the report carries the whole hit
    // cut to an integer: 7, not the 3 that were left.
    EXPECT_EQ(zombie.hp, 0.0f);
    ASSERT_EQ(controller.damaged.size(), 1u);
    EXPECT_EQ(controller.damaged[0].second, 7);
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(controller.killed, std::vector<IEnemy*>{&zombie});

    // A dead zombie takes no more damage and does not walk.
    Body().velocity = Vec3(0.0f);
    zombie.SetDamage(1.0f);
    zombie.Move();
    EXPECT_EQ(controller.damaged.size(), 1u);
    EXPECT_EQ(Body().velocity, Vec3(0.0f));
}

TEST_F(ZombieFixture, AKilledZombieLiesWhereItFellAndWalksAgainWhenSpawned) {
    SceneNode* poolNode = scene.CreateNode("EnemyPool");
    PhysicsWorld physics(scene);
    Spawn(3.0f, {0, 0, 0}, {5, 0, 0});
    zombie.Move();
    physics.Step(0.02f);
    const Vec3 fell = zombie.transform()->WorldPosition();
    ASSERT_GT(fell.x, 0.0f) << "it walked before it was killed";

    // Killed mid-stride and sent back under its pool, as the enemy controller does; it plays
    // its fall there for about a second and a half.
    zombie.SetDamage(10.0f);
    zombie.transform()->SetParent(poolNode, true);
    // 75 steps of 0.02 s make 1.5 s. Even at the lowest speed of 0.5, a velocity left over from
    // the walk would carry the body 0.75 units in that time, so the kill has to stop it.
    for (int step = 0; step < 75; ++step)
        physics.Step(0.02f);
    EXPECT_EQ(zombie.transform()->WorldPosition(), fell);

    // This puts it back at x = 0 and has to undo the death, so a positive x afterwards comes from
    // the new walk and not from the place where it fell.
    Spawn(3.0f, {0, 0, 0}, {5, 0, 0});
    zombie.transform()->SetParent(nullptr, true);
    zombie.Move();
    physics.Step(0.02f);
    EXPECT_GT(zombie.transform()->WorldPosition().x, 0.0f) << "a new spawn walks again";
}

TEST_F(ZombieFixture, AttacksFromExactlyItsAttackDistanceAndWalksFromFurther) {
    struct Case {
        Vec3 end;
        bool attacks;
    };
    // The limit is inclusive: at 1.0 it attacks, at 1.01 it walks. The attacking case comes first,
    // so the next one also shows the flag being cleared on the same zombie.
    const Case cases[] = {{{1.0f, 0, 0}, true}, {{1.01f, 0, 0}, false}, {{0, 0, -3}, false}};
    for (const Case& c : cases) {
        Spawn(3.0f, {0, 0, 0}, c.end);
        zombie.Move();
        EXPECT_EQ(Animator().GetBool("IsAttacking"), c.attacks) << c.end.x;
        const Vec3 expected = c.attacks ? Vec3(0.0f) : glm::normalize(c.end) * zombie.speed;
        EXPECT_NEAR(glm::length(Body().velocity - expected), 0.0f, 1e-5f) << c.end.x;
        // It faces its end point in both cases.
        EXPECT_NEAR(glm::length(zombie.transform()->Forward() - glm::normalize(c.end)), 0.0f,
                    1e-5f);
    }
}

TEST_F(ZombieFixture, AZombieStandingStillKeepsItsAttackAndTurnsAgainOnceMoved) {
    Spawn(3.0f, {0, 0, 0}, {1, 0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        zombie.Move();
        EXPECT_TRUE(Animator().GetBool("IsAttacking")) << frame;
        EXPECT_EQ(Body().velocity, Vec3(0.0f)) << frame;
        EXPECT_NEAR(glm::length(zombie.transform()->Forward() - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    }
    // Pushed back out of reach, it walks to its end point again, facing it.
    zombie.transform()->SetWorldPosition(Vec3(1, 0, -3));
    zombie.Move();
    EXPECT_FALSE(Animator().GetBool("IsAttacking"));
    // From (1, 0, -3) to the end point (1, 0, 0) the way is straight along +z, unlike the +x it
    // faced while attacking.
    EXPECT_NEAR(glm::length(Body().velocity - Vec3(0, 0, zombie.speed)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(zombie.transform()->Forward() - Vec3(0, 0, 1)), 0.0f, 1e-5f);
}

// The direction is normalised in three dimensions before y is dropped: (3, 4, 0) has length 5 and
// becomes (0.6, 0.8, 0), which leaves 0.6 of the speed along x. Dropping y first would give the
// full speed.
TEST_F(ZombieFixture, WalkingUphillDropsTheVerticalPartAfterNormalising) {
    Spawn(3.0f, {0, 0, 0}, {3, 4, 0});
    zombie.Move();
    EXPECT_NEAR(Body().velocity.x, 0.6f * zombie.speed, 1e-5f);
    EXPECT_EQ(Body().velocity.y, 0.0f);
}

TEST_F(ZombieFixture, ABossIgnoresTheWaveScale) {
    EnemyVisualCollection looks;
    const EnemyVisualData wave20 = looks.GetVisualData(20);
    EXPECT_FLOAT_EQ(wave20.scale, looks.minScale + 20.0f * looks.scaleStep);
    for (int i = 0; i < 20; ++i) {
        Spawn(3.0f, {0, 0, 0}, {5, 0, 0}, true, wave20.scale);
        const float s = zombie.transform()->LocalScale().x;
        EXPECT_GE(s, zombie.monoZombie().minBossScale);
        EXPECT_LE(s, zombie.monoZombie().maxBossScale);
    }
}

// A fabric that makes zombies on free nodes and counts them.
class CountingFabric final : public IEnemyFabric {
  public:
    explicit CountingFabric(SceneGraph& scene) : zombieTemplate_(scene, {}, random_) {}
    std::unique_ptr<IEnemy> CreateEnemy(IEnemyController& controller) override {
        ++made;
        return std::make_unique<ZombieEnemy>(zombieTemplate_.Instantiate(), controller, random_);
    }
    int made = 0;

  private:
    // Must stay above zombieTemplate_, whose constructor is passed this generator.
    Random random_;
    ZombieTemplate zombieTemplate_;
};

TEST(EnemyPoolTest, MakesAHundredUpFrontAndGrowsByThreeWhenEmpty) {
    SceneGraph scene;
    SceneNode* poolNode = scene.CreateNode("EnemyPool");
    CountingFabric fabric(scene);
    test::RecordingEnemyController controller;
    EnemyPool pool(fabric, poolNode);
    pool.CreatePool(controller);
    EXPECT_EQ(fabric.made, 100);
    EXPECT_EQ(poolNode->ChildCount(), 100u);

    // With size 0 a second CreatePool leaves the pool empty and makes nothing, which sets up the
    // growth case. GetFromPool then makes three, hands out one and keeps two, so the count goes
    // from 100 to 103.
    pool.poolSize = 0;
    pool.CreatePool(controller);
    ASSERT_TRUE(pool.pool.empty());
    IEnemy* out = pool.GetFromPool();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(fabric.made, 103);
    EXPECT_EQ(pool.pool.size(), 2u);
    EXPECT_EQ(pool.ObjectsInField(), std::vector<IEnemy*>{out});
    EXPECT_EQ(out->transform()->Parent(), scene.Root());

    out->transform()->SetWorldPosition({7, 0, 7});
    // Returning a zombie moves its node under the pool node but leaves its world position alone,
    // so one killed in the field can finish its fall where it stands.
    pool.AddToPool(out);
    EXPECT_EQ(pool.pool.back(), out);
    EXPECT_TRUE(pool.ObjectsInField().empty());
    EXPECT_EQ(out->transform()->Parent(), poolNode);
    EXPECT_EQ(out->transform()->WorldPosition(), Vec3(7, 0, 7));
}

TEST(EnemyPoolTest, ResetTakesBackEveryZombieInPlayLastFirst) {
    SceneGraph scene;
    CountingFabric fabric(scene);
    test::RecordingEnemyController controller;
    EnemyPool pool(fabric, scene.CreateNode("EnemyPool"));
    pool.poolSize = 3;
    pool.CreatePool(controller);
    IEnemy* a = pool.GetFromPool();
    IEnemy* b = pool.GetFromPool();
    // One zombie is still in the pool, at index 0. Taking back the last one handed out first puts
    // b at 1 and a at 2, and no new zombie is made.
    pool.ResetPool();
    EXPECT_TRUE(pool.ObjectsInField().empty());
    EXPECT_EQ(pool.pool.size(), 3u);
    EXPECT_EQ(pool.pool[1], b);
    EXPECT_EQ(pool.pool[2], a);
    EXPECT_EQ(fabric.made, 3);
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// Zone looks with a gradient per zone.
class TwoZoneLooks final : public ILevelVisualController {
  public:
    TwoZoneLooks() {
        grass.enemyWaveGradient = Gradient::Between(Color(0, 0, 0), Color(1, 1, 1));
        desert.enemyWaveGradient = Gradient::Between(Color(1, 0, 0), Color(1, 1, 0));
    }
    const LevelZoneInfo& OnLevelLoad(LevelZoneType type) override { return GetLevelZoneInfo(type); }
    // Any type other than Desert falls back to grass. The result refers to a member, so this
    // object must outlive whoever keeps it.
    const LevelZoneInfo& GetLevelZoneInfo(LevelZoneType type) const override {
        return type == LevelZoneType::Desert ? desert : grass;
    }
    LevelZoneInfo grass, desert;
};

TEST(EnemyLooksTest, ColourComesFromTheLoadedZoneAndIsFullAtWaveTen) {
    FakeLevelManager levels;
    TwoZoneLooks zones;
    EnemyVisualCollection looks;
    looks.Init(levels, zones);
    LevelData level;
    level.levelZoneType = LevelZoneType::Desert;
    levels.fieldLoaded.Raise(level, true);
    EXPECT_EQ(looks.GetVisualData(0).color, Color(1, 0, 0));
    // The place in the gradient is the wave divided by 10: wave 5 is halfway, with green at 0.5,
    // and wave 30 is held at the end colour.
    EXPECT_EQ(looks.GetVisualData(5).color, Color(1, 0.5f, 0));
    EXPECT_EQ(looks.GetVisualData(10).color, Color(1, 1, 0));
    EXPECT_EQ(looks.GetVisualData(30).color, Color(1, 1, 0));
    level.levelZoneType = LevelZoneType::Grass;
    levels.fieldLoaded.Raise(level, false);
    EXPECT_EQ(looks.GetVisualData(10).color, Color(1, 1, 1));
}

}  // namespace
}  // namespace rr
