#include <gtest/gtest.h>

#include <memory>

#include "engine/GameClock.h"
#include "engine/SceneGraph.h"
#include "engine/TweenService.h"
#include "platform/MeshLook.h"
#include "scenery/PropNodePool.h"
#include "scenery/PropsManager.h"
#include "scenery/Rotator.h"
#include "support/FieldFixture.h"

namespace rr {
namespace {

// A loaded 12 x 12 field with a 6 x 6 loop and a props manager over it, subscribed in
// the field's order (before the field is loaded).
struct PropsRig {
    explicit PropsRig(PropsSettings settings) {
        props = std::make_unique<PropsManager>(settings, scene.Root(), scene, tweens, field.random);
        props->Init(field.railManager, field.positionHelper, field.gridCreator);
        props->SetPropTemplates({"tree", "rock"});
        field.Load(field.MakeField(12, 12, test::FieldFixture::Rectangle(3, 3, 6, 6)));
        props->CreateField();
    }
    test::FieldFixture field;
    SceneGraph scene;
    TweenService tweens;
    std::unique_ptr<PropsManager> props;
};

TEST(PropsTest, ChanceDecidesAndNoTwoPropsStandWithinTwoCells) {
    PropsSettings none;
    none.appearChance = 0.0f;
    EXPECT_TRUE(PropsRig(none).props->inFieldProps().empty());

    PropsSettings all;
    all.appearChance = 100.0f;
    all.trySpawnCount = 4;
    PropsRig rig(all);
    const auto& props = rig.props->inFieldProps();
    ASSERT_FALSE(props.empty());
    for (std::size_t i = 0; i < props.size(); ++i) {
        for (std::size_t j = i + 1; j < props.size(); ++j)
            EXPECT_GE((props[i]->index() - props[j]->index()).magnitude(), 2.0f);
        // Beyond the edge an attempt lands on the nearest edge cell, never off the grid.
        const Int2 c = props[i]->index();
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x < 12 && c.y < 12);
    }
}

TEST(PropsTest, NewRailsClearNearbyPropsAndANewGridClearsAll) {
    PropsSettings s;
    s.appearChance = 100.0f;
    s.trySpawnCount = 6;
    s.maxCount = 0;  // new rails add no props, only remove
    s.removeDistance = 100.0f;
    PropsRig rig(s);
    ASSERT_FALSE(rig.props->inFieldProps().empty());
    // Two captured cells side by side pair up and lay rails; every prop is within the
    // remove distance of them.
    const std::size_t railsBefore = rig.field.LiveRails().size();
    rig.field.Capture({2, 5});
    rig.field.Capture({2, 6});
    for (int i = 0; i < 3; ++i)
        rig.field.FixedStep();
    ASSERT_GT(rig.field.LiveRails().size(), railsBefore);
    EXPECT_TRUE(rig.props->inFieldProps().empty());

    PropsRig again(s);
    ASSERT_FALSE(again.props->inFieldProps().empty());
    again.field.gridCreator.CreateGrid(again.field.grid.gridProperties);
    EXPECT_TRUE(again.props->inFieldProps().empty());
    EXPECT_FALSE(again.props->CreateProps());
}

// Every prop node is either under a prop in the field, shrinking away, or idle in the pool:
// none is lost or left behind, however the props come and go.
std::size_t IdlePropNodes(const PropsManager& props) {
    std::size_t idle = 0;
    for (const std::string& name : props.propTemplates())
        idle += props.nodePool().IdleCount(name);
    return idle;
}

// Props cleared by new rails shrink away and then hand their nodes back; the props of the next
// field stand on pooled nodes, each on its own, shown.
TEST(PropsTest, ClearedPropsGiveTheirNodesBackForTheNextProps) {
    PropsSettings s;
    s.appearChance = 100.0f;
    s.trySpawnCount = 6;
    s.maxCount = 0;
    s.removeDistance = 100.0f;
    PropsRig rig(s);
    // The root, the props and the idle nodes made ready for play.
    const std::size_t nodes = rig.scene.NodeCount();
    ASSERT_FALSE(rig.props->inFieldProps().empty());
    EXPECT_EQ(rig.props->inFieldProps().size() + IdlePropNodes(*rig.props), nodes - 1);

    rig.field.Capture({2, 5});
    rig.field.Capture({2, 6});
    for (int i = 0; i < 3; ++i)
        rig.field.FixedStep();
    ASSERT_TRUE(rig.props->inFieldProps().empty());
    const std::size_t idleWhileShrinking = IdlePropNodes(*rig.props);
    EXPECT_LT(idleWhileShrinking, nodes - 1);
    rig.tweens.Update(1.0f);
    EXPECT_EQ(IdlePropNodes(*rig.props), nodes - 1);
    EXPECT_EQ(rig.scene.NodeCount(), nodes);

    rig.field.Load(rig.field.MakeField(12, 12, test::FieldFixture::Rectangle(3, 3, 6, 6)));
    rig.props->CreateField();
    const auto& props = rig.props->inFieldProps();
    ASSERT_FALSE(props.empty());
    for (std::size_t i = 0; i < props.size(); ++i) {
        ASSERT_NE(props[i]->node(), nullptr);
        EXPECT_TRUE(props[i]->node()->ActiveSelf());
        for (std::size_t j = i + 1; j < props.size(); ++j)
            EXPECT_NE(props[i]->node(), props[j]->node());
    }
    EXPECT_EQ(props.size() + IdlePropNodes(*rig.props), rig.scene.NodeCount() - 1);
}

TEST(PropsTest, ThePoolHandsOutNewNodesWhenEmptyAndFreesOnlyTemplatesNoLongerUsed) {
    SceneGraph scene;
    PropNodePool pool(scene, scene.Root());
    pool.Prepare({"tree", "rock"}, 1);
    EXPECT_EQ(pool.IdleCount("tree"), 1u);
    SceneNode* first = pool.Take("tree");
    SceneNode* second = pool.Take("tree");  // the shelf is empty: a new node
    SceneNode* other = pool.Take("bush");   // a template never prepared
    for (SceneNode* node : {first, second, other}) {
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->ActiveSelf());
        ASSERT_NE(node->Get<MeshLook>(), nullptr);
        EXPECT_EQ(node->Get<MeshLook>()->mesh, node->Name());
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Name(), "tree");
    pool.Give(first);
    pool.Give(second);
    EXPECT_EQ(pool.IdleCount("tree"), 2u);
    EXPECT_FALSE(first->ActiveSelf());
    SceneNode* again = pool.Take("tree");
    EXPECT_TRUE(again == first || again == second);

    // Another zone: the idle trees go, the tree in use comes back to a kept shelf and goes
    // with the next change; the rocks stay.
    pool.Prepare({"rock", "bush"}, 1);
    EXPECT_EQ(pool.IdleCount("tree"), 0u);
    EXPECT_EQ(pool.IdleCount("rock"), 1u);
    pool.Give(again);
    pool.Give(other);
    EXPECT_EQ(pool.IdleCount("bush"), 2u);
    pool.Prepare({"rock"}, 1);
    EXPECT_EQ(pool.IdleCount("tree"), 0u);
    EXPECT_EQ(pool.IdleCount("bush"), 0u);
    scene.FreeDestroyed();
    // The root and the one idle rock.
    EXPECT_EQ(scene.NodeCount(), 2u);
}

TEST(PropsTest, TheRotatorTurnsAboutItsPivot) {
    SceneGraph scene;
    UpdateStreams streams;
    GameClock clock;
    SceneNode* node = scene.CreateNode("crystal");
    node->SetWorldPosition(Vec3(2.0f, 0.0f, 0.0f));
    Rotator rotator(*node, streams, clock);
    rotator.pivot = Vec3(0.0f);
    rotator.speed = 90.0f;
    clock.BeginFrame(1.0f);
    streams.Run(UpdateStream::Component);
    // A quarter turn about +y takes (2, 0, 0) to (0, 0, -2).
    EXPECT_NEAR(node->WorldPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(node->WorldPosition().z, -2.0f, 1e-5f);
}

}  // namespace
}  // namespace rr
