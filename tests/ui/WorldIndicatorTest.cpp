/*
 * Tests the indicators that live in the game world: floating damage and gold texts over zombies,
 * and flags on pending cells and planned rails. Both fixtures share a scene with its own clock,
 * streams and tweens, and time moves only when a test calls Frame. Fakes raise the enemy, cell,
 * rail and level events; a panel or controller answers by taking an object from a pool, and the
 * tests check the object, its place and the pool's lists. Pooled objects are reused, so much of
 * the checking is about state left from the last use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneGraph.h"
#include "engine/TweenService.h"
#include "engine/UpdateStreams.h"
#include "platform/MeshLook.h"
#include "platform/TextLook.h"
#include "support/FakeLevelManager.h"
#include "support/WorldIndicatorFakes.h"
#include "ui/CaptureFlagVisualController.h"
#include "ui/FlagPool.h"
#include "ui/FloatingTextPool.h"
#include "ui/UiWorldHitIndicatorPanel.h"
#include "ui/WorldIndicatorTemplate.h"

namespace rr {
namespace {

using test::AnnouncingFakeRails;
using test::AnnouncingPendingCells;
using test::RaisingEnemyController;
using test::SetTime;
using test::StandingZombie;

// The scene, clock and streams the world indicators live in, with the template's objects.
struct WorldScene {
    SceneGraph graph;
    UpdateStreams streams;
    SetTime time;
    TweenService tweens;
    WorldIndicatorSettings settings;
    // Built last, since it takes the members above. The settings named here are the member, which
    // the constructor has already filled from its argument, so a fixture's own values reach the
    // template.
    WorldIndicatorTemplate looks{graph, settings, streams, time, tweens};

    explicit WorldScene(WorldIndicatorSettings settings = {}) : settings(settings) {}

    // One frame: the scene components, then the tweens.
    void Frame(float delta) {
        time.delta = delta;
        streams.Run(UpdateStream::Component);
        tweens.Update(delta);
    }
};

// Two designer-placed texts per pool, under pool nodes away from the origin, so that local and
// world positions differ.
struct FloatingTextFixture : ::testing::Test, WorldScene {
    SceneNode* damageNode = graph.CreateNode("DamageTexts");
    SceneNode* goldNode = graph.CreateNode("GoldTexts");
    FloatingTextPool damagePool{damageNode};
    FloatingTextPool goldPool{goldNode};
    RaisingEnemyController enemies;
    std::optional<UiWorldHitIndicatorPanel> panel;
    StandingZombie zombie{7};

    // Runs while the base is being constructed, so it is static and touches no member. Two texts
    // make the pool run dry on the third hit, and speed 2 gives round steps.
    static WorldIndicatorSettings TwoFastTexts() {
        WorldIndicatorSettings two;
        two.textsPerPool = 2;
        two.floatingSpeed = 2.0f;
        return two;
    }
    FloatingTextFixture() : WorldScene(TwoFastTexts()) {}

    void SetUp() override {
        damageNode->SetLocalPosition(Vec3(1.0f, 2.0f, 3.0f));
        goldNode->SetLocalPosition(Vec3(-4.0f, 0.0f, 0.0f));
        // The order counts: a pool gets its texts before its Init, and the panel comes last, when
        // both pools are ready to hand texts out.
        looks.FillTextPool(damagePool, settings.damageColor);
        looks.FillTextPool(goldPool, settings.goldColor);
        damagePool.Init();
        goldPool.Init();
        panel.emplace(enemies, damagePool, goldPool);
        zombie.node.SetLocalPosition(Vec3(5.0f, 0.0f, 6.0f));
    }
};

TEST_F(FloatingTextFixture, HitsShowTheDamageAndKillsTheGoldOverTheZombie) {
    enemies.DamageEnemy(&zombie, 12);
    enemies.KillEnemy(&zombie);

    ASSERT_EQ(damagePool.ObjectsInField().size(), 1u);
    ASSERT_EQ(goldPool.ObjectsInField().size(), 1u);
    const FloatingTextMono& hit = *damagePool.ObjectsInField()[0];
    const FloatingTextMono& gold = *goldPool.ObjectsInField()[0];
    EXPECT_EQ(hit.DamageText()->text, "-12");
    // The 7 is the number the fixture's zombie was made with.
    EXPECT_EQ(gold.DamageText()->text, "+7");
    const Vec3 hitAt = hit.transform()->WorldPosition();
    const Vec3 goldAt = gold.transform()->WorldPosition();
    // The pool's node stands at (1, 2, 3). If the wanted world position were set as a local one
    // under that node, the text would end up at (6, 2.5, 9).
    EXPECT_FLOAT_EQ(hitAt.x, 5.0f);
    EXPECT_FLOAT_EQ(hitAt.y, 0.5f);
    EXPECT_FLOAT_EQ(hitAt.z, 6.0f);
    // Gold appears half a unit higher than damage, so the texts of a killing blow do not cover
    // each other.
    EXPECT_FLOAT_EQ(goldAt.y, 1.0f);
    EXPECT_FLOAT_EQ(hit.Opacity(), 1.0f);
    EXPECT_TRUE(hit.IsActive());
}

// Speed 2 and frames of 1/16 s move the text by exactly 1/8 a frame: it holds full opacity over
// the first half of its rise, fades linearly towards 0.5 at the top and is hidden and queued
// again on the frame it gets there, 1 / speed = 0.5 s after it appeared.
TEST_F(FloatingTextFixture, ATextRisesFadesOverItsSecondHalfAndGoesBackAtTheTop) {
    enemies.DamageEnemy(&zombie, 3);
    FloatingTextMono* text = damagePool.ObjectsInField()[0];
    struct Step {
        int frame;
        float rise;
        float opacity;
        bool active;
    };
    // Past a rise of 0.5 the opacity is 1.5 minus the rise, so frame 6 with 0.75 gives 0.75. Frame
    // 8 would reach 1 and hides the text instead. Its rise is a filler, as heights are compared
    // only while the text is active.
    const Step frames[] = {
        {1, 0.125f, 1.0f, true},   {3, 0.375f, 1.0f, true}, {4, 0.5f, 1.0f, true},
        {5, 0.625f, 0.875f, true}, {6, 0.75f, 0.75f, true}, {7, 0.875f, 0.625f, true},
        {8, 0.0f, 0.0f, false},
    };
    int done = 0;
    for (const Step& f : frames) {
        // The frame count carries on from row to row, so rows must be in ascending order of frame.
        while (done < f.frame) {
            Frame(0.0625f);
            ++done;
        }
        SCOPED_TRACE("frame " + std::to_string(f.frame));
        EXPECT_EQ(text->IsActive(), f.active);
        EXPECT_FLOAT_EQ(text->Opacity(), f.opacity);
        if (f.active) {
            EXPECT_FLOAT_EQ(text->transform()->WorldPosition().y, 0.5f + f.rise);
            EXPECT_FLOAT_EQ(text->transform()->WorldPosition().x, 5.0f) << "it only rises";
        }
    }
    EXPECT_TRUE(damagePool.ObjectsInField().empty());
    ASSERT_EQ(damagePool.pool.size(), 2u);
    // The text joins the queue at the back, behind the one that has been waiting.
    EXPECT_EQ(damagePool.pool.back(), text);
    EXPECT_EQ(text->transform()->LocalPosition(), Vec3(0.0f)) << "back at its pool's node";
}

TEST_F(FloatingTextFixture, ADryPoolReusesItsOldestTextFromTheNewPosition) {
    enemies.DamageEnemy(&zombie, 1);
    FloatingTextMono* oldest = damagePool.ObjectsInField()[0];
    // Two frames lift the first text by 0.25, which gives the reuse below something to reset.
    Frame(0.0625f);
    Frame(0.0625f);
    enemies.DamageEnemy(&zombie, 2);
    FloatingTextMono* second = damagePool.ObjectsInField()[1];

    StandingZombie other{1};
    other.node.SetLocalPosition(Vec3(-2.0f, 0.0f, 9.0f));
    enemies.DamageEnemy(&other, 3);

    EXPECT_EQ(damagePool.OwnedCount(), 2u) << "no text is ever made";
    ASSERT_EQ(damagePool.ObjectsInField().size(), 2u);
    // Reuse moves the text to the end of the list, so the list stays sorted by age and the next
    // one to be taken is the second text.
    EXPECT_EQ(damagePool.ObjectsInField()[0], second);
    EXPECT_EQ(damagePool.ObjectsInField()[1], oldest);
    EXPECT_EQ(oldest->DamageText()->text, "-3");
    EXPECT_EQ(oldest->transform()->WorldPosition(), Vec3(-2.0f, 0.5f, 9.0f));
    EXPECT_FLOAT_EQ(oldest->Opacity(), 1.0f);
    Frame(0.0625f);
    // One step of 0.125 above the start at 0.5. Had the earlier rise been kept, the height would
    // be 0.875 after three frames.
    EXPECT_FLOAT_EQ(oldest->transform()->WorldPosition().y, 0.625f) << "it restarts its rise";
}

// With nothing to hand out the pool returns null, and the panel has to get through both a hit and
// a kill on that. The fixture's own panel hears the same events and uses its filled pools.
TEST_F(FloatingTextFixture, APoolWithoutTextsShowsNothing) {
    FloatingTextPool empty{graph.CreateNode("Empty")};
    empty.Init();
    UiWorldHitIndicatorPanel bare(enemies, empty, empty);
    enemies.DamageEnemy(&zombie, 4);
    enemies.KillEnemy(&zombie);
    EXPECT_EQ(empty.GetFromPool(), nullptr);
}

// A flag pool made from the template, a controller over announcing fakes.
struct FlagFixture : ::testing::Test, WorldScene {
    SceneNode* flagNode = graph.CreateNode("Flags");
    FlagPool flags{looks.FlagMaker(), flagNode};
    FakeLevelManager levels;
    AnnouncingPendingCells pending;
    AnnouncingFakeRails planned;
    CaptureFlagVisualController controller;

    void SetUp() override {
        flagNode->SetLocalPosition(settings.flagPoolPosition);
        // The pool is made ready before the controller, which draws on it from its first event
        // onwards.
        flags.Init();
        controller.Init(levels, pending, planned, flags);
    }

    // Cells and rails with the same index share the same centre, so a flag's expected position
    // does not depend on which of the two placed it. Each call makes a new object, so two calls
    // with one index have only their values in common.
    static GridCellPtr Cell(Int2 index) {
        return std::make_shared<GridCell>(Vec3(index.x + 0.5f, 0.0f, index.y + 0.5f), 0.5f, index);
    }
    static FakeRailPtr Rail(Int2 index) {
        return std::make_shared<FakeRail>(Vec3(index.x + 0.5f, 0.0f, index.y + 0.5f), index);
    }
    // Valid only straight after a placement: once a frame has run, the scale has left zero and a
    // flag in the middle of its pop-up would no longer count.
    static bool PopsUp(const CaptureFlagMono& flag) {
        return flag.AnimTween().IsActive() && flag.transform()->LocalScale() == Vec3(0.0f);
    }
};

// Each case starts a level, lets it finish loading or not, optionally has a pending cell at
// one index captured (removed, as a capture does before it plans the rail), and then adds a
// planned rail or pending cell at another.
TEST_F(FlagFixture, WhichFlagsPopUp) {
    struct Case {
        const char* name;
        bool loaded;
        std::optional<Int2> capturedPending;
        bool addPending;
        Int2 index;
        bool popsUp;
    };
    // A planned rail stays quiet on the cell just captured, since the flag there was already
    // standing. The last case follows one that captured (3, 4) and still expects no pop-up at (0,
    // 0), so the remembered index does not outlast the start of the next level.
    const Case cases[] = {
        {"pending cell restored while loading", false, std::nullopt, true, {3, 4}, false},
        {"planned rail restored while loading", false, std::nullopt, false, {3, 4}, false},
        {"pending cell in play", true, std::nullopt, true, {3, 4}, true},
        {"planned rail on the cell just captured", true, Int2(3, 4), false, {3, 4}, false},
        {"planned rail elsewhere", true, Int2(3, 4), false, {5, 4}, true},
        {"planned rail at 0,0 before any pending cell", true, std::nullopt, false, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one controller. Starting a level takes back the flag of the case before,
        // which the count of exactly one below depends on.
        levels.startLoad.Raise(true);
        if (c.loaded) {
            levels.loaded.Raise();
        }
        if (c.capturedPending) {
            // The same pointer is added and removed, as a real capture would do with its cell.
            GridCellPtr cell = Cell(*c.capturedPending);
            pending.AddCell(cell);
            pending.RemoveCell(cell);
        }
        if (c.addPending) {
            pending.AddCell(Cell(c.index));
        } else {
            planned.AddCell(Rail(c.index));
        }
        ASSERT_EQ(controller.FlagCount(), 1u);
        const CaptureFlagMono* flag = controller.FlagAt(c.index);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(PopsUp(*flag), c.popsUp);
        EXPECT_EQ(flag->transform()->WorldPosition(),
                  Vec3(c.index.x + 0.5f, 0.0f, c.index.y + 0.5f));
    }
}

TEST_F(FlagFixture, OneFlagPerIndex) {
    pending.AddCell(Cell({2, 2}));
    pending.AddCell(Cell({2, 2}));
    planned.AddCell(Rail({2, 2}));
    // The first announcement places the flag, and the repeated cell and the rail on the same index
    // add nothing.
    EXPECT_EQ(controller.FlagCount(), 1u);
    EXPECT_EQ(flags.ObjectsInField().size(), 1u);

    // A rail made just now takes away a flag that a pending cell placed, so neither the object nor
    // its source can be what is matched.
    planned.RemoveCell(Rail({2, 2}));
    EXPECT_EQ(controller.FlagCount(), 0u) << "a removal goes by index, whoever placed the flag";
    EXPECT_TRUE(flags.ObjectsInField().empty());
    planned.RemoveCell(Rail({2, 2}));
    pending.RemoveCell(Cell({7, 7}));
    EXPECT_TRUE(flags.ObjectsInField().empty()) << "removing where no flag stands does nothing";
}

TEST_F(FlagFixture, ARemovedFlagStopsItsPopUpWhereItStands) {
    levels.loaded.Raise();
    pending.AddCell(Cell({1, 1}));
    CaptureFlagMono* flag = controller.FlagAt({1, 1});
    Frame(0.016f);
    Frame(0.1f);
    // The flag has to be caught part-grown. At 0 or at full size, a tween that kept running might
    // not be told from one that stopped.
    const float grown = flag->transform()->LocalScale().x;
    ASSERT_GT(grown, 0.0f);
    ASSERT_LT(grown, 1.0f);

    pending.RemoveCell(Cell({1, 1}));
    // Half a second would carry a live tween well past the recorded scale, so an unchanged scale
    // shows that it was stopped.
    Frame(0.5f);
    EXPECT_FALSE(flag->AnimTween().IsActive());
    EXPECT_FLOAT_EQ(flag->transform()->LocalScale().x, grown);
    EXPECT_EQ(flag->transform()->LocalPosition(), Vec3(0.0f)) << "back at the pool's node";
    // The flag's local position is zero, so this height comes from the pool's node, which the
    // settings place far below the ground.
    EXPECT_LT(flag->transform()->WorldPosition().y, -10.0f) << "out of sight";
}

// A stopped pop-up leaves the flag part-grown (or at scale 0 when it is stopped before its
// first frame); the next placement without a pop-up must still show a whole flag.
TEST_F(FlagFixture, AFlagReusedWithoutPopUpStandsAtFullSize) {
    levels.loaded.Raise();
    pending.AddCell(Cell({1, 1}));
    CaptureFlagMono* flag = controller.FlagAt({1, 1});
    // No frame has run since the placement, so the flag goes back at scale 0, the worst state for
    // it to be reused in.
    pending.RemoveCell(Cell({1, 1}));
    ASSERT_EQ(flag->transform()->LocalScale(), Vec3(0.0f));

    // A starting level switches pop-ups off until it has loaded, so the rail placed below has to
    // bring its flag up whole.
    levels.startLoad.Raise(false);
    // The pool hands out its front, so the queue is turned until the shrunken flag is next. The
    // loop ends because the removal above put that flag back in the queue.
    while (flags.pool.front() != flag) {
        flags.pool.push_back(flags.pool.front());
        flags.pool.pop_front();
    }
    planned.AddCell(Rail({4, 4}));
    ASSERT_EQ(controller.FlagAt({4, 4}), flag);
    EXPECT_EQ(flag->transform()->LocalScale(), Vec3(1.0f));
}

TEST_F(FlagFixture, ALevelStartTakesBackEveryFlagAndLoadsQuietly) {
    levels.loaded.Raise();
    pending.AddCell(Cell({1, 1}));
    planned.AddCell(Rail({2, 1}));
    // The rail at (2, 1) is not on the last pending cell (1, 1), so its flag pops up and gives the
    // level start a running tween to deal with.
    CaptureFlagMono* popping = controller.FlagAt({2, 1});
    ASSERT_TRUE(popping->AnimTween().IsActive());

    levels.startLoad.Raise(true);
    EXPECT_EQ(controller.FlagCount(), 0u);
    EXPECT_TRUE(flags.ObjectsInField().empty());
    EXPECT_FALSE(controller.IsAnimated());
    // Unlike a single removal, which stops the pop-up, a level start leaves the tween of a
    // returned flag running.
    EXPECT_TRUE(popping->AnimTween().IsActive()) << "taken back without being stopped";

    // The same index as before the restart gets a flag again, so the controller has forgotten its
    // old flags, and the placement is quiet until the level has loaded.
    pending.AddCell(Cell({1, 1}));
    EXPECT_FALSE(PopsUp(*controller.FlagAt({1, 1})));
    levels.loaded.Raise();
    pending.AddCell(Cell({6, 1}));
    EXPECT_TRUE(PopsUp(*controller.FlagAt({6, 1})));
}

TEST_F(FlagFixture, TheFlagTemplateIsAPoleWithACloth) {
    pending.AddCell(Cell({1, 1}));
    const SceneNode* flag = controller.FlagAt({1, 1})->transform();
    ASSERT_EQ(flag->ChildCount(), 2u);
    const SceneNode* pole = flag->FindChild("Pole");
    const SceneNode* cloth = flag->FindChild("Cloth");
    ASSERT_NE(pole, nullptr);
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(pole->Get<MeshLook>(), nullptr);
    ASSERT_NE(cloth->Get<MeshLook>(), nullptr);
    EXPECT_EQ(pole->Get<MeshLook>()->mesh, settings.poleMesh);
    // Half the pole's height below its centre is its foot, taking the mesh as one unit tall and
    // centred on its node. The small margin allows for float rounding.
    EXPECT_GE(pole->WorldPosition().y - 0.5f * pole->LossyScale().y, -1e-5f) << "on the ground";
}

}  // namespace
}  // namespace rr
