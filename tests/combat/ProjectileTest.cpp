/*
 * Tests the flight of projectiles, the life of hit effects and the pools that lend both out and
 * take them back. PoolRig wires the pools and their managers over a real scene graph, and a test
 * shoots, steps the component stream frame by frame and then looks at where the objects ended up.
 * A lent object moves from its pool's queue to ObjectsInField and goes back by itself when its
 * flight or lifetime ends, or with all the others when a level starts to load. The generic
 * MonoPool is tested last with a bare marker object.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "combat/CombatTestDoubles.h"
#include "combat/FxPool.h"
#include "combat/FxPoolManager.h"
#include "combat/ITrainDamageManager.h"
#include "combat/PoolParticle.h"
#include "combat/Projectile.h"
#include "combat/ProjectileFabric.h"
#include "combat/ProjectilePool.h"
#include "combat/ProjectilePoolManager.h"
#include "combat/ProjectileTemplate.h"
#include "combat/TrainShotBound.h"
#include "engine/SceneGraph.h"
#include "platform/ParticleLook.h"
#include "support/FakeLevelManager.h"

namespace rr::test {
namespace {

// The pools as the pool container wires them: the hit-effect pool, its manager, the projectile
// fabric, one projectile pool and the projectile pool manager, over a real scene graph.
struct PoolRig {
    explicit PoolRig(HitFxSettings hitFx = {}, ProjectileSettings shot = {})
        : looks(shot, hitFx, graph, frames.streams, frames.time),
          fxNode(graph.CreateNode("FxPool")),
          projectileNode(graph.CreateNode("Projectile0parent")),
          fxPool([this](SceneNode* parent) { return looks.MakeHitFx(parent); }, fxNode,
                 hitFx.particleType, hitFx.poolSize) {
        // From here on things go in order of need: the effect pool is filled before its manager
        // takes it, the fabric is given that manager, and the projectile pool draws on the fabric.
        fxPool.Init();
        fxManager = std::make_unique<FxPoolManager>(levels, std::vector<FxPool*>{&fxPool});
        fabric = std::make_unique<ProjectileFabric>([this] { return looks.MakeProjectile(); },
                                                    *fxManager);
        projectilePool =
            std::make_unique<ProjectilePool>(*fabric, projectileNode, ProjectileType::Proj0);
        projectiles = std::make_unique<ProjectilePoolManager>(
            levels, std::vector<IProjectilePool*>{projectilePool.get()});
    }

    // Takes the projectile through the manager instead of straight from the pool. The cast holds
    // because the pool is stocked with what looks.MakeProjectile builds; the pool keeps ownership
    // of the returned pointer.
    Projectile* Shoot(const Vec3& from, TestEnemy& target, float damage, float factor = 1.0f) {
        auto* shot = static_cast<Projectile*>(projectiles->GetProjectile(ProjectileType::Proj0));
        shot->Fire(from, &target, damage, factor);
        return shot;
    }

    // Declared first and so destroyed last: the template, nodes and pools below are given the
    // streams, clock and graph.
    ComponentFrames frames;
    SceneGraph graph;
    FakeLevelManager levels;
    ProjectileTemplate looks;
    SceneNode* fxNode;
    SceneNode* projectileNode;
    FxPool fxPool;
    std::unique_ptr<FxPoolManager> fxManager;
    std::unique_ptr<ProjectileFabric> fabric;
    std::unique_ptr<ProjectilePool> projectilePool;
    std::unique_ptr<ProjectilePoolManager> projectiles;
};

TEST(ProjectilePool, TheEleventhRequestMakesThreeMore) {
    PoolRig rig;
    ProjectilePool& pool = *rig.projectilePool;
    EXPECT_EQ(pool.OwnedCount(), 10u);
    for (IProjectile* idle : pool.pool) {
        EXPECT_EQ(idle->transform()->Parent(), rig.projectileNode);
    }
    std::set<IProjectile*> out;
    for (int i = 0; i < 10; ++i) {
        out.insert(rig.projectiles->GetProjectile(ProjectileType::Proj0));
    }
    EXPECT_EQ(out.size(), 10u);
    EXPECT_EQ(pool.OwnedCount(), 10u);
    EXPECT_TRUE(pool.pool.empty());

    // The queue is empty, so three are made at once: one is handed out, two wait, and 10 + 3 are
    // owned.
    IProjectile* eleventh = rig.projectiles->GetProjectile(ProjectileType::Proj0);
    EXPECT_EQ(out.count(eleventh), 0u);
    EXPECT_EQ(pool.OwnedCount(), 13u);
    EXPECT_EQ(pool.pool.size(), 2u);
    EXPECT_EQ(pool.ObjectsInField().size(), 11u);
    // A flying projectile hangs at the scene root.
    EXPECT_EQ(eleventh->transform()->Parent(), rig.graph.Root());
}

// Every level reloads and speeds its shots alike.
class FixedDamage final : public ITrainDamageManager {
  public:
    // The level is ignored, so the slowest speed and the quickest reload over the levels are
    // simply the two numbers given.
    FixedDamage(float reload, float factor) : reload_(reload), factor_(factor) {}
    float PercentDamage() const override { return 0.0f; }
    void SetPercentDamage(float) override {}
    float GetCannonDamage(std::int32_t) const override { return 1.0f; }
    float GetCannonReload(std::int32_t) const override { return reload_; }
    float GetProjectileSpeed(std::int32_t) const override { return factor_; }

  private:
    float reload_;
    float factor_;
};

// A pool stocked for n shots in flight keeps n flying at once without making one: its refills
// take the stocked projectiles where they would have made new ones.
TEST(ProjectilePool, StockedForShotsInFlightItMakesNoneWhileThatManyFly) {
    for (const std::size_t inFlight : {std::size_t{5}, std::size_t{11}, std::size_t{52}}) {
        PoolRig rig;
        ProjectilePool& pool = *rig.projectilePool;
        pool.StockFor(inFlight);
        const std::size_t owned = pool.OwnedCount();
        // Projectiles are made in threes, so up to two can be left over: 11 shots need 10 + 3 =
        // 13, while 5 are covered by the 10 already there.
        EXPECT_LE(owned, std::max<std::size_t>(10, inFlight + 2)) << inFlight;
        EXPECT_EQ(pool.pool.size(), 10u) << "the stock waits apart from the queue";
        std::vector<IProjectile*> flying;
        while (flying.size() < inFlight)
            flying.push_back(rig.projectiles->GetProjectile(ProjectileType::Proj0));
        EXPECT_EQ(pool.OwnedCount(), owned) << inFlight;
        // Each owned projectile is in one place: flying, in the queue or in the stock. With none
        // made, those not flying are what is left of the first count.
        EXPECT_EQ(pool.StockCount() + pool.pool.size(), owned - inFlight) << inFlight;
        for (IProjectile* shot : flying)
            EXPECT_EQ(shot->transform()->Parent(), rig.graph.Root()) << "a flying shot is shown";
        std::set<IProjectile*> distinct(flying.begin(), flying.end());
        EXPECT_EQ(distinct.size(), inFlight);
    }
}

// The bound on a full train's shots in flight and effects playing: a cannon's shot flies at
// most its range at the slowest speed of any level and a frame more, shots come a reload apart
// at the quickest, an effect plays its lifetime and a frame more.
TEST(TrainShotBound, OverlapsOfFlightsAndEffectsWithTheQuickestReload) {
    struct Case {
        float reload, factor, speed, range, life;
        std::int32_t cannons;
        std::size_t shots, effects;
    };
    // First case: 8 units at 10 a second take 0.8 s, which with a frame more reaches into a second
    // 0.5 s reload, and one more is counted, so 3; an effect of 1 s and a frame reaches into a
    // third, so 4. The bound grows with the cannons, 12 * 3 = 36, and is 0 without them. A factor
    // of 0.5 halves the speed, so 9.9 units take 1.98 s and two cannons need 2 * 6 = 12.
    for (const Case c : {Case{0.5f, 1.0f, 10.0f, 8.0f, 1.0f, 1, 3, 4},
                         Case{0.5f, 1.0f, 10.0f, 8.0f, 1.0f, 12, 36, 48},
                         Case{0.1f, 1.0f, 10.0f, 8.45f, 0.95f, 12, 132, 144},
                         Case{0.5f, 0.5f, 10.0f, 9.9f, 0.2f, 2, 12, 4},
                         Case{0.5f, 1.0f, 10.0f, 8.0f, 1.0f, 0, 0, 0}}) {
        FixedDamage damage(c.reload, c.factor);
        const TrainShotBound bound =
            TrainShotBound::Of(damage, c.cannons, c.speed, c.range, c.life);
        EXPECT_EQ(bound.shots, c.shots) << c.reload << " " << c.cannons;
        EXPECT_EQ(bound.effects, c.effects) << c.reload << " " << c.cannons;
    }
}

TEST(Projectile, FlightEndsNearWhereTheTargetStoodAndHitsItWhereverItIs) {
    PoolRig rig;
    TestEnemy zombie(Vec3(5.0f, 0.0f, 0.0f));
    int completions = 0;
    Projectile* shot = rig.Shoot(Vec3(0.0f), zombie, 12.0f);
    // Subscribing after the shot is in time, because this flight can end only in a later frame.
    shot->onCompleteFire().Subscribe([&](IProjectile* p) {
        EXPECT_EQ(p, shot);
        ++completions;
    });
    EXPECT_EQ(shot->speed, 10.0f);
    EXPECT_EQ(shot->EndPose(), Vec3(5.0f, 0.0f, 0.0f));

    // 4.35 units at 1/6 unit a frame: still flying after 26 frames, done in the 27th (0.45 s).
    int frames = 0;
    while (shot->IsActive() && frames < 100) {
        // The zombie walks sideways and is 27 * 0.05 = 1.35 units off its first place when hit,
        // yet takes the full damage.
        zombie.node.SetWorldPosition(zombie.node.WorldPosition() + Vec3(0.0f, 0.0f, 0.05f));
        rig.frames.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 27);
    EXPECT_GE(frames * rig.frames.time.deltaTime, 0.435f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(zombie.damageTaken, 12.0f);
    EXPECT_LT(glm::length(shot->transform()->Forward() - Vec3(1.0f, 0.0f, 0.0f)), 1e-4f);

    // The hit effect plays at the zombie's new place; the projectile is back in its pool.
    ASSERT_EQ(rig.fxPool.ObjectsInField().size(), 1u);
    PoolParticle* effect = rig.fxPool.ObjectsInField()[0];
    EXPECT_TRUE(effect->IsActive());
    EXPECT_LT(glm::length(effect->transform()->WorldPosition() - zombie.node.WorldPosition()),
              1e-4f);
    EXPECT_EQ(rig.projectilePool->ObjectsInField().size(), 0u);
    EXPECT_EQ(shot->transform()->Parent(), rig.projectileNode);

    rig.frames.Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(zombie.damageCalls, 1);
}

TEST(Projectile, SpeedFactorAndFastShotsThatWouldStepOverTheEndPoint) {
    struct Case {
        float distance;
        float factor;
        int frames;
    };
    // At factor 10 a step is 1.67 units: from 4 units a shot would stop 0.67 short and then
    // swing between 0.67 and 1.0 away for ever if it could step past its end point.
    const Case cases[] = {{5.0f, 1.0f, 27}, {5.0f, 3.0f, 9}, {4.0f, 10.0f, 3}, {0.5f, 1.0f, 1}};
    // At factor 3 a step is 0.5, and 4.35 / 0.5 = 8.7 makes nine frames. At 0.5 units the shot
    // starts close enough to hit, but it still takes one frame, since the distance is tested when
    // the frame runs and not on firing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance * c.factor);
        PoolRig rig;
        TestEnemy zombie(Vec3(0.0f, 0.0f, c.distance));
        Projectile* shot = rig.Shoot(Vec3(0.0f), zombie, 1.0f, c.factor);
        int frames = 0;
        while (shot->IsActive() && frames < 1000) {
            rig.frames.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(zombie.damageTaken, 1.0f);
    }
}

TEST(Projectile, TargetDyingInFlightEndsItNextFrameWithTheEffectAndNoDamage) {
    PoolRig rig;
    TestEnemy zombie(Vec3(0.0f, 0.0f, 5.0f));
    Projectile* shot = rig.Shoot(Vec3(0.0f), zombie, 30.0f);
    rig.frames.Step(3);
    zombie.dead = true;
    // Moved after death to show that the effect takes the place the zombie has when the flight
    // ends, not the one the shot was aimed at.
    zombie.node.SetWorldPosition(Vec3(2.0f, 0.0f, 5.0f));
    EXPECT_TRUE(shot->IsActive());
    rig.frames.Step();
    EXPECT_FALSE(shot->IsActive());
    EXPECT_EQ(zombie.damageTaken, 0.0f);
    ASSERT_EQ(rig.fxPool.ObjectsInField().size(), 1u);
    EXPECT_LT(glm::length(rig.fxPool.ObjectsInField()[0]->transform()->WorldPosition() -
                          Vec3(2.0f, 0.0f, 5.0f)),
              1e-4f);
    EXPECT_EQ(rig.projectilePool->pool.size(), 10u);
}

TEST(Projectile, ShotAtNothingReturnsAtOnce) {
    PoolRig rig;
    // Shoot needs a real zombie, so this goes to the manager directly. No frame is run: Fire
    // itself has to send the projectile back, without an effect.
    IProjectile* shot = rig.projectiles->GetProjectile(ProjectileType::Proj0);
    shot->Fire(Vec3(1.0f), nullptr, 5.0f, 1.0f);
    EXPECT_EQ(rig.projectilePool->pool.size(), 10u);
    EXPECT_TRUE(rig.fxPool.ObjectsInField().empty());
}

TEST(PoolParticle, ReturnsOnceInTheFirstFrameAfterItsLifeTime) {
    HitFxSettings hitFx;
    hitFx.lifeTime = 1.0f;
    hitFx.poolSize = 2;
    PoolRig rig(hitFx);
    // A quarter second is exact in binary, so four frames add up to exactly 1 s and the test can
    // tell reaching the lifetime from passing it.
    rig.frames.time.deltaTime = 0.25f;
    // Idle effects do not count their time.
    rig.frames.Step(8);
    // The count starts at zero on leaving the pool, although 2 s have already gone by, twice the
    // lifetime.
    PoolParticle* effect = rig.fxManager->GetFromPool(ParticleType::Proj0);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsActive());
    EXPECT_EQ(effect->CurLifeTime(), 0.0f);
    EXPECT_EQ(effect->particleSystem->PlayCount(), 1);
    EXPECT_EQ(rig.fxPool.pool.size(), 1u);

    // At exactly 1 s it still plays; the frame that passes 1 s sends it back.
    rig.frames.Step(4);
    EXPECT_TRUE(effect->IsActive());
    rig.frames.Step();
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(rig.fxPool.pool.size(), 2u);
    // A returned effect joins the back of the queue with its local position cleared, so the next
    // user does not start from the old place.
    EXPECT_EQ(rig.fxPool.pool.back(), effect);
    EXPECT_EQ(effect->transform()->LocalPosition(), Vec3(0.0f));
    rig.frames.Step(8);
    EXPECT_EQ(rig.fxPool.pool.size(), 2u);
}

TEST(FxPool, MakesItsEffectsAtInitAndGrowsWhenShort) {
    HitFxSettings hitFx;
    hitFx.poolSize = 2;
    PoolRig rig(hitFx);
    EXPECT_EQ(rig.fxPool.OwnedCount(), 2u);
    for (PoolParticle* idle : rig.fxPool.pool) {
        EXPECT_EQ(idle->Pool(), &rig.fxPool);
        EXPECT_EQ(idle->transform()->Parent(), rig.fxNode);
        EXPECT_FALSE(idle->IsActive());
    }
    std::set<PoolParticle*> out;
    // Two come from the queue and the third makes three more, so 5 are owned and 2 wait.
    for (int i = 0; i < 3; ++i) {
        out.insert(rig.fxManager->GetFromPool(ParticleType::Proj0));
    }
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(rig.fxPool.OwnedCount(), 5u);
    EXPECT_EQ(rig.fxPool.pool.size(), 2u);
    for (PoolParticle* effect : out) {
        EXPECT_EQ(effect->Pool(), &rig.fxPool);
        EXPECT_EQ(effect->transform()->Parent(), rig.fxNode);
    }
}

TEST(Pools, LevelStartTakesEverythingBackLastFirstAndNothingReturnsTwice) {
    PoolRig rig;
    TestEnemy zombie(Vec3(0.0f, 0.0f, 3.0f));
    // 50 units at 10 a second take about 5 s, so shots at this one are still in the air at the
    // reset.
    TestEnemy farZombie(Vec3(0.0f, 0.0f, 50.0f));
    // One shot lands and leaves its effect playing; three more are still flying at the reset.
    Projectile* landed = rig.Shoot(Vec3(0.0f), zombie, 1.0f, 10.0f);
    rig.frames.Step(3);
    ASSERT_FALSE(landed->IsActive());
    PoolParticle* effect = rig.fxPool.ObjectsInField().at(0);
    std::vector<Projectile*> flying;
    for (int i = 0; i < 3; ++i) {
        flying.push_back(rig.Shoot(Vec3(0.0f), farZombie, 1.0f));
    }
    rig.frames.Step();

    // This one event resets both pools, since each manager listens to the level manager it was
    // given.
    rig.levels.startLoad.Raise(true);

    ASSERT_EQ(rig.projectilePool->pool.size(), 10u);
    EXPECT_TRUE(rig.projectilePool->ObjectsInField().empty());
    const auto& queue = rig.projectilePool->pool;
    // Seven projectiles stayed in the queue, so the three in flight come back at 7, 8 and 9, the
    // last one fired first.
    EXPECT_EQ(queue[7], flying[2]);
    EXPECT_EQ(queue[8], flying[1]);
    EXPECT_EQ(queue[9], flying[0]);
    for (Projectile* shot : flying) {
        EXPECT_FALSE(shot->IsActive());
        EXPECT_EQ(shot->transform()->Parent(), rig.projectileNode);
    }
    EXPECT_FALSE(effect->IsActive());
    EXPECT_FALSE(effect->particleSystem->IsPlaying());
    EXPECT_TRUE(rig.fxPool.ObjectsInField().empty());
    EXPECT_EQ(rig.fxPool.pool.back(), effect);

    // Long after, no flight lands and no effect runs out: the queues stay as they are.
    const std::size_t fxQueued = rig.fxPool.pool.size();
    // 600 frames of 1/60 s are 10 s, twice what the flights to 50 units would have needed.
    rig.frames.Step(600);
    EXPECT_EQ(rig.projectilePool->pool.size(), 10u);
    EXPECT_EQ(rig.fxPool.pool.size(), fxQueued);
    EXPECT_EQ(farZombie.damageCalls, 0);

    // A late return of an object already queued is ignored.
    rig.projectilePool->AddToPool(flying[0]);
    rig.fxPool.AddToPool(effect);
    effect->Deactivate();
    EXPECT_EQ(rig.projectilePool->pool.size(), 10u);
    EXPECT_EQ(rig.fxPool.pool.size(), fxQueued);

    // So emptying both pools hands out every object once.
    std::set<IProjectile*> shots;
    // An object queued twice would be lent to two users at once. Ten requests giving ten different
    // projectiles, with none made, rule that out.
    for (int i = 0; i < 10; ++i) {
        shots.insert(rig.projectiles->GetProjectile(ProjectileType::Proj0));
    }
    EXPECT_EQ(shots.size(), 10u);
    EXPECT_EQ(rig.projectilePool->OwnedCount(), 10u);
    std::set<PoolParticle*> effects;
    for (std::size_t i = 0; i < fxQueued; ++i) {
        effects.insert(rig.fxManager->GetFromPool(ParticleType::Proj0));
    }
    EXPECT_EQ(effects.size(), fxQueued);
}

// A scene object as the generic pool needs it: a node and nothing else.
struct Marker {
    explicit Marker(SceneNode* node) : node(node) {}
    SceneNode* transform() const { return node; }
    SceneNode* node;
};

class MarkerPool final : public MonoPool<Marker> {
  public:
    MarkerPool(Maker maker, SceneNode* parent) : MonoPool<Marker>(std::move(maker), parent) {}
};

TEST(MonoPool, StartsWithTheSceneObjectsGrowsWhenShortAndResetsLastFirst) {
    SceneGraph graph;
    SceneNode* poolNode = graph.CreateNode("Pool");
    int made = 0;
    MarkerPool pool(
        [&](SceneNode* parent) {
            ++made;
            return std::make_unique<Marker>(graph.CreateNode("Made", parent));
        },
        poolNode);
    // Objects already placed in the scene are added before Init, which puts them in the queue;
    // with one there, Init makes none.
    pool.AddSceneObject(std::make_unique<Marker>(graph.CreateNode("Placed", poolNode)));
    pool.Init();
    EXPECT_EQ(pool.pool.size(), 1u);

    Marker* placed = pool.GetFromPool();
    EXPECT_EQ(placed->node->Name(), "Placed");
    EXPECT_EQ(made, 0);
    Marker* second = pool.GetFromPool();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(second->node->Parent(), poolNode);
    EXPECT_EQ(pool.pool.size(), 2u);
    Marker* third = pool.GetFromPool();

    second->node->SetLocalPosition(Vec3(4.0f, 0.0f, 1.0f));
    pool.ResetPool();
    EXPECT_TRUE(pool.ObjectsInField().empty());
    ASSERT_EQ(pool.pool.size(), 4u);
    // One marker was still waiting and keeps place 0; the three lent out follow, the last lent
    // first.
    EXPECT_EQ(pool.pool[1], third);
    EXPECT_EQ(pool.pool[2], second);
    EXPECT_EQ(pool.pool[3], placed);
    EXPECT_EQ(second->node->LocalPosition(), Vec3(0.0f));

    // second is already queued and null is nothing to queue, so both calls leave the one placed
    // and three made as they were.
    pool.AddToPool(second);
    pool.AddToPool(nullptr);
    EXPECT_EQ(pool.pool.size(), 4u);
    EXPECT_EQ(pool.OwnedCount(), 4u);
}

}  // namespace
}  // namespace rr::test
