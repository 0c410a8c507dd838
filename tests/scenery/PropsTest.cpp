#include <gtest/gtest.h>

#include <memory>

#include "engine/GameClock.h"
#include "engine/SceneGraph.h"
#include "engine/TweenService.h"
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
    EXPECT_TRUE(PropsRig(none).props->inFieldprops().empty());

    PropsSettings all;
    all.appearChance = 100.0f;
    all.trySpawnCount = 4;
    PropsRig rig(all);
    const auto& props = rig.props->inFieldprops();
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
    s.RemoveDistance = 100.0f;
    PropsRig rig(s);
    ASSERT_FALSE(rig.props->inFieldprops().empty());
    // Two captured cells side by side pair up and lay rails; every prop is within the
    // remove distance of them.
    const std::size_t railsBefore = rig.field.LiveRails().size();
    rig.field.Capture({2, 5});
    rig.field.Capture({2, 6});
    for (int i = 0; i < 3; ++i)
        rig.field.FixedStep();
    ASSERT_GT(rig.field.LiveRails().size(), railsBefore);
    EXPECT_TRUE(rig.props->inFieldprops().empty());

    PropsRig again(s);
    ASSERT_FALSE(again.props->inFieldprops().empty());
    again.field.gridCreator.CreateGrid(again.field.grid.gridProperties);
    EXPECT_TRUE(again.props->inFieldprops().empty());
    EXPECT_FALSE(again.props->CreateProps());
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
