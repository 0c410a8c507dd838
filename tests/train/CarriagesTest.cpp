/*
 * Exercises a train's carriage list, the pool of carriage objects behind it and the fabric that
 * pairs a carriage with its cannon, on the TrainRig loop of eight rails. Most tests place a train,
 * change it through the carriage controller and compare levels, event text, mover order and scene
 * nodes. The controller's list, the movement controller's movers and the pool must agree after a
 * change, so several tests look at more than one of them. The pool tests call the pool directly
 * and place no train.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrainRig.h"
#include "balance/BalanceData.h"
#include "combat/Cannon.h"
#include "combat/IProjectilePoolManager.h"
#include "combat/TrainFireManager.h"
#include "enemies/NullEnemyController.h"
#include "platform/AnimatorParams.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/TextLook.h"
#include "support/PoolHandOuts.h"

namespace rr::test {
namespace {

// Every carriage event as one letter and a level: + added, - removed, u updated, s sorted.
struct EventLog {
    // The handlers hold this object's address, so a log must not be copied or moved while the
    // controller can still raise events. Changes made before it is built are not recorded, which
    // is why tests create it after the first Place.
    explicit EventLog(ITrainCarriageController& c) {
        c.onCarriageAdded().Subscribe([this](const TrainCarriagePtr& x) { Note("+", x); });
        c.onCarriageRemoved().Subscribe([this](const TrainCarriagePtr& x) { Note("-", x); });
        c.onCarriageUpdated().Subscribe([this](const TrainCarriagePtr& x) { Note("u", x); });
        c.onSorted().Subscribe([this](const std::vector<TrainCarriagePtr>&) { text += "s "; });
    }
    // The level is read when the event arrives, so an update shows the new level: raising a
    // carriage from 1 to 2 writes "u2 ".
    void Note(const char* what, const TrainCarriagePtr& c) {
        text += what + std::to_string(c->Level()) + " ";
    }
    std::string text;
};

using Levels = std::vector<std::int32_t>;

class CarriagesTest : public ::testing::Test {
  protected:
    TrainRig rig_;
};

TEST_F(CarriagesTest, SetupTrainDataWithNoLevelsGivesOneLevelZeroCarriageBehindTheHead) {
    rig_.Place({}, kRing[2], 0.5f);
    // The braces make a list holding one element, level 0, not an empty list.
    EXPECT_EQ(rig_.Levels(), Levels{0});
    EXPECT_EQ(rig_.carriages.Carriages()[0]->currentRail(), rig_.Rail(1));
    EXPECT_FLOAT_EQ(rig_.carriages.Carriages()[0]->current_t(), 0.5f);
}

TEST_F(CarriagesTest, SetupTrainDataRemovesFromTheTailThenAddsInStoredOrderWithoutSorting) {
    rig_.Place({5, 6}, kRing[0], 0.5f);
    EventLog events(rig_.carriages);
    rig_.Place({2, 0, 1}, kRing[0], 0.5f);

    EXPECT_EQ(rig_.Levels(), (Levels{2, 0, 1}));
    // Carriages 5 and 6 leave from the tail, so 6 goes first; 2, 0 and 1 then join as stored. The
    // text holds no s although the levels are out of order.
    EXPECT_EQ(events.text, "-6 -5 +2 +0 +1 ");
    // The head counts as a mover too: 1 + 3 carriages.
    EXPECT_EQ(rig_.movement.moversCount(), 4);
    EXPECT_EQ(rig_.carriagePool.ObjectsInField().size(), 3u);
}

// Highest level first; carriages of one level keep the order they had.
TEST(CarriagesSortTest, SortPutsHigherLevelsFirstAndKeepsTheOrderOfEqualOnes) {
    // Repeated levels are what test the order of equals: {1, 2, 1, 2, 1} must become 2, 2, 1, 1, 1
    // with both groups in their old order.
    const std::vector<Levels> cases = {
        {}, {3}, {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 2, 1, 2, 1}, {0, 0, 0}, {2, 5, 2, 0, 5, 2},
    };
    for (const Levels& levels : cases) {
        TrainRig rig;
        rig.Place(levels, kRing[0], 0.5f);
        // Placing an empty list still makes one level 0 carriage, so it has to be taken out to get
        // a list that is really empty.
        if (levels.empty())
            rig.carriages.RemoveCarriage(rig.carriages.Carriages().front());
        const std::vector<TrainCarriagePtr> before = rig.carriages.Carriages();
        rig.carriages.SortCarriages();
        std::vector<TrainCarriagePtr> expected = before;
        // The comparison is strict, so carriages of one level count as equal and stable_sort
        // leaves them in place. The lists compared hold pointers, not levels, so swapping two
        // equal carriages would fail the test.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TrainCarriagePtr& x, const TrainCarriagePtr& y) {
                             return y->Level() < x->Level();
                         });
        EXPECT_EQ(rig.carriages.Carriages(), expected) << ::testing::PrintToString(levels);
    }
}

TEST_F(CarriagesTest, MergeOfTwoLevelOneCarriagesKeepsTheFirstAndSortsOnce) {
    rig_.Place({1, 0, 1}, kRing[4], 0.5f);
    // A copy, so the removed carriage can still be inspected after the controller has dropped it.
    const auto list = rig_.carriages.Carriages();
    EventLog events(rig_.carriages);

    rig_.carriages.SetLevel(list[0], 2);
    // The pop-up starts from half size at once.
    EXPECT_EQ(list[0]->transform()->LocalScale(), Vec3(0.5f));
    rig_.carriages.RemoveCarriage(list[2]);

    EXPECT_EQ(rig_.Levels(), (Levels{2, 0}));
    // The level change alone sorts nothing, even though it leaves 2, 0, 1; the single sort comes
    // after the removal.
    EXPECT_EQ(events.text, "u2 -1 s ");
    // The movers follow the carriage list with the head in front, and the slot of the removed
    // carriage is gone.
    EXPECT_EQ(rig_.movement.trainMovers,
              (std::vector<ITrainMover*>{&rig_.head, list[0].get(), list[1].get()}));
    // The removed carriage's object waits in the pool, under its node.
    EXPECT_EQ(rig_.carriagePool.pool.back(), &list[2]->GetMonoTrainCarriage());
    EXPECT_EQ(list[2]->transform()->Parent(), rig_.poolNode);

    // Time enough for the pop-up to end at full size.
    rig_.pieces.tweens.Update(0.31f);
    EXPECT_EQ(list[0]->transform()->LocalScale(), Vec3(1.0f));
}

// The carriage bodies the renderer draws: every shown node carrying the carriage's body mesh.
std::vector<const SceneNode*> DrawnCarriageBodies(SceneGraph& graph, const std::string& bodyMesh) {
    std::vector<const SceneNode*> drawn;
    graph.ForEachActive([&](SceneNode& node) {
        const MeshLook* mesh = node.Get<MeshLook>();
        if (mesh != nullptr && mesh->Shown() && mesh->mesh == bodyMesh)
            drawn.push_back(&node);
    });
    return drawn;
}

TEST_F(CarriagesTest, OnlyTheTrainsCarriagesAreDrawnAfterAMergeAndALevelChange) {
    const std::string body = rig_.carriageTemplate.Settings().bodyMesh;
    // Compares both ways: a pooled object left visible would be one node too many, and a carriage
    // not shown again one too few.
    const auto expectOnlyTheTrain = [&](const char* when) {
        SCOPED_TRACE(when);
        std::vector<const SceneNode*> train;
        for (const TrainCarriagePtr& c : rig_.carriages.Carriages())
            train.push_back(c->transform());
        std::vector<const SceneNode*> drawn = DrawnCarriageBodies(rig_.graph, body);
        // The scene walk need not meet the nodes in train order, so both lists are sorted by
        // address before they are compared.
        std::sort(train.begin(), train.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, train);
    };
    rig_.Place({1, 0, 1}, kRing[4], 0.5f);
    expectOnlyTheTrain("at the start");

    const auto list = rig_.carriages.Carriages();
    rig_.carriages.SetLevel(list[0], 2);
    rig_.carriages.RemoveCarriage(list[2]);
    expectOnlyTheTrain("after a merge");

    // A new level sets the train up again with one carriage somewhere else.
    rig_.Place({}, kRing[0], 0.5f);
    expectOnlyTheTrain("after a level change");

    // Objects taken again are shown again.
    rig_.Place({0, 0, 0, 0}, kRing[2], 0.5f);
    // Four carriages are more than the three objects the pool owned so far, so this covers reused
    // objects and newly made ones together.
    expectOnlyTheTrain("with more carriages than before");
}

TEST_F(CarriagesTest, ANewCarriageJoinsASortedTrainAtTheTailWithTheAppearAnimation) {
    // Already in order, and a level 0 carriage belongs at the tail, so no sort event is expected.
    rig_.Place({3, 1}, kRing[0], 0.5f);
    EventLog events(rig_.carriages);
    rig_.carriages.AddCarriage(0, true);

    EXPECT_EQ(rig_.Levels(), (Levels{3, 1, 0}));
    EXPECT_EQ(events.text, "+0 ");
    const TrainCarriagePtr& added = rig_.carriages.Carriages()[2];
    // The appear animation starts from nothing, unlike the merge pop-up, which starts from half
    // size.
    EXPECT_EQ(added->transform()->LocalScale(), Vec3(0.0f));
    // With the head on ring position 0, three rails back goes over the seam of the loop: 7, 6, 5.
    EXPECT_EQ(added->currentRail(), TrainRig::Back(rig_.head.currentRail(), 3));
    // The object has left the pool's node for the scene root.
    EXPECT_EQ(added->transform()->Parent(), rig_.graph.Root());
}

TEST_F(CarriagesTest, LevelIsShownFromOneAndColoursTheBodyAndTheCannon) {
    rig_.Place({0}, kRing[0], 0.5f);
    const TrainCarriagePtr carriage = rig_.carriages.Carriages()[0];
    const MonoTrainCarriage& mono = carriage->GetMonoTrainCarriage();
    const CarriageSettings& settings = rig_.carriageTemplate.Settings();

    // The first level, one in between and the last that has a colour of its own; they are shown as
    // 1, 5 and 15.
    for (const std::int32_t level : {0, 4, 14}) {
        SCOPED_TRACE(level);
        rig_.carriages.SetLevel(carriage, level);
        EXPECT_EQ(mono.levelText->text, std::to_string(level + 1));
        const Color& expected = settings.colorsByLevel[static_cast<std::size_t>(level)];
        for (const std::int32_t slot : settings.coloredMaterials)
            EXPECT_EQ(mono.coloredMesh->GetColor(static_cast<std::size_t>(slot)), expected);
        // On the cannon's mesh it is slot 2 that carries the level colour.
        EXPECT_EQ(mono.cannonMesh->GetColor(2), expected);
        EXPECT_EQ(carriage->GetCannon()->Level(), level);
    }
    // A level beyond the designer's colours keeps the last colour and still shows its number.
    rig_.carriages.SetLevel(carriage, 15);
    EXPECT_EQ(mono.levelText->text, "16");
    EXPECT_EQ(mono.cannonMesh->GetColor(2), settings.colorsByLevel[14]);
}

TEST_F(CarriagesTest, TemplateBuildsBodyLabelCannonBarrelAndFirePoint) {
    rig_.Place({0}, kRing[0], 0.5f);
    const MonoTrainCarriage& mono = rig_.carriages.Carriages()[0]->GetMonoTrainCarriage();
    SceneNode* node = mono.transform();
    EXPECT_EQ(node->Get<MeshLook>(), mono.coloredMesh);
    EXPECT_EQ(mono.levelText->text, "1");
    // The lines below go through this pointer, so the test has to stop here if it is null.
    ASSERT_NE(mono.cannon, nullptr);
    // The nodes nest as carriage, cannon base, barrel, fire point, and the pointers kept by the
    // carriage and its cannon must name the components found on those nodes.
    SceneNode* base = mono.cannon->transform();
    EXPECT_EQ(base->Parent(), node);
    EXPECT_EQ(mono.cannon->cannon->Parent(), base);
    EXPECT_EQ(mono.cannon->cannon->Get<MeshLook>(), mono.cannonMesh);
    // Colouring by level writes slot 2, so the mesh needs at least three.
    EXPECT_GE(mono.cannonMesh->SlotCount(), 3u);
    EXPECT_EQ(mono.cannon->firePoint->Parent(), mono.cannon->cannon);
    EXPECT_EQ(mono.cannon->firePoint->Get<ParticleLook>(), mono.cannon->firePs);
    EXPECT_EQ(base->Get<AnimatorParams>(), mono.cannon->anim);
}

TEST_F(CarriagesTest, ARemovedCarriagesObjectIsReusedWithANewCannonAndUnknownRemovalsAreIgnored) {
    rig_.Place({0, 0}, kRing[0], 0.5f);
    const TrainCarriagePtr gone = rig_.carriages.Carriages()[1];
    // The rig keeps the cannons it makes, so the new cannon cannot be given this one's address and
    // the comparison below is meaningful.
    ICarriageCannon* oldCannon = gone->GetCannon();
    rig_.carriages.RemoveCarriage(gone);

    EventLog events(rig_.carriages);
    // A second removal of the same carriage must raise no event.
    rig_.carriages.RemoveCarriage(gone);
    EXPECT_EQ(events.text, "");

    const std::size_t owned = rig_.carriagePool.OwnedCount();
    // Two objects wait in the pool now; the one at the front is handed out first.
    MonoTrainCarriage* next = rig_.carriagePool.pool.front();
    rig_.carriages.AddCarriage(3, false);
    const TrainCarriagePtr& added = rig_.carriages.Carriages().back();
    EXPECT_EQ(&added->GetMonoTrainCarriage(), next);
    EXPECT_NE(added->GetCannon(), oldCannon);
    // The count stays the same, so the object was reused and not made new.
    EXPECT_EQ(rig_.carriagePool.OwnedCount(), owned);
}

TEST(MonoCarriagePoolTest, GrowsWhenShortAndTakesEachObjectBackOnce) {
    TrainRig rig;
    MonoTrainCarriage* a = rig.carriagePool.GetFromPool();
    ASSERT_NE(a, nullptr);
    // One request left three objects owned: one is out and two wait.
    EXPECT_EQ(rig.carriagePool.OwnedCount(), 3u);
    a->transform()->SetWorldPosition(Vec3(2.0f, 0.0f, 3.0f));

    rig.carriagePool.AddToPool(a);
    // The second return is ignored. Queued twice, the object could later be given to two carriages
    // at once.
    rig.carriagePool.AddToPool(a);
    EXPECT_EQ(rig.carriagePool.pool.size(), 3u);
    EXPECT_EQ(a->transform()->Parent(), rig.poolNode);
    // It waits hidden at the pool's origin, not where it was returned.
    EXPECT_EQ(a->transform()->LocalPosition(), Vec3(0.0f));
    EXPECT_FALSE(a->transform()->ActiveSelf());

    std::vector<MonoTrainCarriage*> out;
    // Three objects wait, so the fourth request finds the queue empty and the pool grows from 3 to
    // 6.
    for (int i = 0; i < 4; ++i)
        out.push_back(rig.carriagePool.GetFromPool());
    EXPECT_EQ(rig.carriagePool.OwnedCount(), 6u);
    rig.carriagePool.ResetPool();
    // A reset brings back the objects still in use as well, so all six wait again.
    EXPECT_TRUE(rig.carriagePool.ObjectsInField().empty());
    EXPECT_EQ(rig.carriagePool.pool.size(), 6u);
}

// Spares made ahead change nothing the queue does: the same objects come back in the same
// order as when every one was made on demand, and once the spares are used up the pool makes
// new ones as before.
TEST(MonoCarriagePoolTest, SparesMadeAheadAreHandedOutAsObjectsMadeOnDemandWouldBe) {
    // Puts one sequence of requests to a pool and returns the result as numbers, which can be
    // compared between pools that hold different objects.
    const auto play = [](MonoCarriagePool& pool) {
        return HandOutNames(
            pool, [](MonoTrainCarriage* item) { EXPECT_TRUE(item->transform()->ActiveSelf()); });
    };
    TrainRig onDemand;
    const std::vector<std::size_t> expected = play(onDemand.carriagePool);
    const std::size_t made = onDemand.carriagePool.OwnedCount();
    // Fewer spares than the run needs, exactly as many, and five too many.
    for (const std::size_t spares : {std::size_t{1}, std::size_t{3}, made, made + 5}) {
        TrainRig rig;
        rig.carriagePool.MakeSpares(spares);
        EXPECT_EQ(rig.carriagePool.OwnedCount(), spares);
        // Spares are owned but stay out of the queue until they are needed, so the order of the
        // queue is not disturbed.
        EXPECT_EQ(rig.carriagePool.pool.size(), 0u);
        EXPECT_EQ(play(rig.carriagePool), expected) << spares << " spares";
        // With too few spares the pool makes the rest and ends at the on-demand total; with too
        // many, the surplus simply stays owned.
        EXPECT_EQ(rig.carriagePool.OwnedCount(), std::max(spares, made)) << spares << " spares";
    }
}

}  // namespace
}  // namespace rr::test

namespace rr::test {
namespace {

class NoProjectiles final : public IProjectilePoolManager {
  public:
    // Enough to build cannons with; the test never fires them.
    IProjectile* GetProjectile(ProjectileType) override { return nullptr; }
};

TEST(CarriageFabricTest, EveryCarriageGetsItsOwnCannonAtItsLevel) {
    TrainRig rig;
    BalanceData balance;
    TrainFireManager damage(balance);
    NoProjectiles projectiles;
    NullEnemyController enemies;
    // This constructor makes real cannons, where the rig's own fabric is given a function that
    // makes LevelCannon objects. It is declared last and so destroyed before the objects passed to
    // it.
    CarriageFabric fabric(rig.carriagePool, damage, projectiles, enemies, rig.time);

    const TrainCarriagePtr first = fabric.CreateCarriage(4, false);
    const TrainCarriagePtr second = fabric.CreateCarriage(4, false);
    auto* cannon = dynamic_cast<Cannon*>(first->GetCannon());
    ASSERT_NE(cannon, nullptr);
    EXPECT_NE(second->GetCannon(), first->GetCannon());
    EXPECT_EQ(cannon->Level(), 4);
    EXPECT_EQ(cannon->ProjectileMultiplySpeed(), 3.0f);
    // The cannon works the barrel on its own carriage's object.
    EXPECT_EQ(&cannon->GetMonoCannon(), first->GetMonoTrainCarriage().cannon.get());
}

// A carriage in play hangs under the scene root and may carry the camera's anchor: a place
// for both is kept when its object is made, so neither child list grows in play.
TEST(MonoCarriagePoolTest, MadeCarriagesKeepTheirPlaceUnderTheRootAndOneForTheCamera) {
    TrainRig rig;
    rig.carriagePool.MakeSpares(6);
    SceneNode* root = rig.graph.Root();
    // The address of the list's storage, taken after the spares are made. A list that outgrows its
    // storage moves to a new address, so an unchanged address shows that nothing was reallocated.
    const SceneNode* const* rootChildren = root->Children().data();
    for (int i = 0; i < 6; ++i) {
        MonoTrainCarriage* item = rig.carriagePool.GetFromPool();
        ASSERT_NE(item, nullptr);
        SceneNode* node = item->transform();
        EXPECT_EQ(node->Parent(), root);
        const SceneNode* const* children = node->Children().data();
        // The one anchor moves from carriage to carriage, so each child list has to take it in
        // turn.
        rig.camPose->SetParent(node, true);
        EXPECT_EQ(node->Children().data(), children) << "carriage " << i;
    }
    EXPECT_EQ(root->Children().data(), rootChildren);
    EXPECT_EQ(rig.carriagePool.OwnedCount(), 6u);
}

}  // namespace
}  // namespace rr::test
