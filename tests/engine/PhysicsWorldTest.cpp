#include <gtest/gtest.h>

#include "engine/PhysicsWorld.h"
#include "engine/SceneGraph.h"
#include "platform/PhysicsBody.h"
#include "platform/Rotation.h"

namespace rr {
namespace {

TEST(PhysicsWorldTest, StepMovesFreeBodiesByVelocityTimesDtInWorldSpace) {
    struct Case {
        const char* name;
        bool kinematic;
        bool hidden;
        Vec3 expectedMove;
    };
    const Vec3 velocity(2, 0, -4);
    const float dt = 0.02f;
    const Case cases[] = {
        {"free", false, false, velocity * dt},
        {"kinematic", true, false, Vec3(0)},
        {"hidden", false, true, Vec3(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneGraph graph;
        PhysicsWorld physics(graph);
        // Under a rotated, scaled parent the velocity must still act in world space.
        SceneNode* parent = graph.CreateNode("parent");
        parent->SetLocalPose({1, 2, 3}, Rotation::Ry(90));
        parent->SetLocalScale({2, 2, 2});
        SceneNode* node = graph.CreateNode("body", parent);
        node->SetLocalPosition({1, 0, 0});
        PhysicsBody& body = node->Add<PhysicsBody>(c.kinematic);
        body.velocity = velocity;
        node->SetActive(!c.hidden);
        SceneNode* still = graph.CreateNode("no body");
        const Vec3 start = node->WorldPosition();

        physics.Step(dt);
        const Vec3 moved = node->WorldPosition() - start;
        EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-5f);
        EXPECT_NEAR(moved.y, c.expectedMove.y, 1e-5f);
        EXPECT_NEAR(moved.z, c.expectedMove.z, 1e-5f);
        EXPECT_EQ(still->WorldPosition(), Vec3(0));
        EXPECT_EQ(parent->WorldPosition(), Vec3(1, 2, 3));
    }
}

// The world keeps its list of bodies between steps: a body added, hidden, shown again,
// moved under another parent or freed after the first step is still seen right.
TEST(PhysicsWorldTest, BodiesAddedHiddenMovedOrFreedBetweenStepsAreSeen) {
    SceneGraph graph;
    PhysicsWorld physics(graph);
    SceneNode* first = graph.CreateNode("first");
    first->Add<PhysicsBody>().velocity = Vec3(1, 0, 0);
    physics.Step(1.0f);
    EXPECT_EQ(first->WorldPosition(), Vec3(1, 0, 0));

    SceneNode* holder = graph.CreateNode("holder");
    SceneNode* second = graph.CreateNode("second", holder);
    second->Add<PhysicsBody>().velocity = Vec3(0, 0, 1);
    physics.Step(1.0f);
    EXPECT_EQ(first->WorldPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(second->WorldPosition(), Vec3(0, 0, 1));

    holder->SetActive(false);
    physics.Step(1.0f);
    EXPECT_EQ(second->WorldPosition(), Vec3(0, 0, 1));
    second->SetParent(nullptr, true);
    physics.Step(1.0f);
    EXPECT_EQ(second->WorldPosition(), Vec3(0, 0, 2));

    graph.Destroy(first);
    physics.Step(1.0f);
    graph.FreeDestroyed();
    physics.Step(1.0f);
    EXPECT_EQ(second->WorldPosition(), Vec3(0, 0, 4));
    EXPECT_TRUE(second->Remove<PhysicsBody>());
    physics.Step(1.0f);
    EXPECT_EQ(second->WorldPosition(), Vec3(0, 0, 4));

    // Bodies dropped from the middle of the list leave the others to move on.
    SceneNode* bodies[4];
    for (int i = 0; i < 4; ++i) {
        bodies[i] = graph.CreateNode("body");
        bodies[i]->Add<PhysicsBody>().velocity = Vec3(0, 1, 0);
    }
    EXPECT_TRUE(bodies[1]->Remove<PhysicsBody>());
    graph.Destroy(bodies[0]);
    graph.FreeDestroyed();
    physics.Step(1.0f);
    EXPECT_EQ(bodies[1]->WorldPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(bodies[2]->WorldPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(bodies[3]->WorldPosition(), Vec3(0, 1, 0));
    bodies[1]->Add<PhysicsBody>().velocity = Vec3(1, 0, 0);
    EXPECT_TRUE(bodies[3]->Remove<PhysicsBody>());
    physics.Step(1.0f);
    EXPECT_EQ(bodies[1]->WorldPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(bodies[2]->WorldPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(bodies[3]->WorldPosition(), Vec3(0, 1, 0));
}

// The root is a node like any other: a body on it, or on a node made before the world, moves.
TEST(PhysicsWorldTest, BodiesOnTheRootOrMadeBeforeTheWorldMove) {
    SceneGraph graph;
    SceneNode* early = graph.CreateNode("early");
    early->Add<PhysicsBody>().velocity = Vec3(0, 0, 1);
    graph.Root()->Add<PhysicsBody>().velocity = Vec3(1, 0, 0);
    PhysicsWorld physics(graph);
    physics.Step(1.0f);
    EXPECT_EQ(graph.Root()->WorldPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(early->WorldPosition(), Vec3(1, 0, 1)) << "carried by the root and moved by its own";
}

}  // namespace
}  // namespace rr
