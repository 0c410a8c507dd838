/*
 * Exercises the scene tree: nodes with a local pose and scale, world values worked out through
 * their parents, visibility passed down the tree, and components held by type. The tests link
 * nodes that live on the stack, change one of them and read another, so they check both the
 * arithmetic and that cached world values are refreshed. SetParent keeps the world pose unless its
 * second argument is false, which is why several tests set local values only after linking. The
 * last test covers a node destroyed while it still has a parent and a child.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Rotation.h"
#include "platform/SceneNode.h"

namespace rr {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Quaternions q and -q are the same rotation.
void ExpectSameRotation(const Quat& a, const Quat& b, float eps = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so an eps
    // of 1e-4 lets through a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, eps);
}

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// Sets all three local parts, so nothing of the node's earlier pose remains.
void Apply(SceneNode& node, const Pose& pose) {
    node.SetLocalPose(pose.position, pose.rotation);
    node.SetLocalScale(pose.scale);
}

struct ReparentCase {
    const char* name;
    Pose from;
    Pose to;
    // Uneven scale under a rotated parent cannot be kept exactly as a scale vector.
    bool scaleExact;
};

// The "unevenly scaled" parents are not rotated, but the child is turned by its own Euler(20, 40,
// 60), so the uneven scale does not line up with the child's axes and scaleExact is false there
// too.
const ReparentCase kReparentCases[] = {
    {"translated",
     {{1, 2, 3}, Rotation::Identity(), {1, 1, 1}},
     {{-4, 0, 7}, Rotation::Identity(), {1, 1, 1}},
     true},
    {"rotated",
     {{0, 0, 0}, Rotation::Ry(90), {1, 1, 1}},
     {{5, 1, -2}, Rotation::Euler(30, -45, 10), {1, 1, 1}},
     true},
    {"uniformly scaled and rotated",
     {{2, 0, 0}, Rotation::Ry(-30), {2, 2, 2}},
     {{0, 3, 1}, Rotation::Euler(10, 70, 0), {0.5f, 0.5f, 0.5f}},
     true},
    {"unevenly scaled",
     {{1, 1, 1}, Rotation::Identity(), {2, 1, 3}},
     {{0, 0, 0}, Rotation::Identity(), {1, 4, 0.5f}},
     false},
    {"unevenly scaled and rotated",
     {{1, 0, 0}, Rotation::Euler(0, 45, 20), {3, 1, 2}},
     {{-2, 2, 0}, Rotation::Euler(15, 0, -35), {1, 2, 1}},
     false},
};

TEST(SceneNodeTest, ReparentingKeepsTheWorldPose) {
    for (const ReparentCase& c : kReparentCases) {
        SCOPED_TRACE(c.name);
        SceneNode from("from"), to("to"), child("child");
        Apply(from, c.from);
        Apply(to, c.to);
        // Linking comes before the local pose is set, because this call rewrites the local values
        // to keep the child where it was in the world.
        child.SetParent(&from);
        child.SetLocalPose({0.5f, -1, 2}, Rotation::Euler(20, 40, 60));
        child.SetLocalScale({1, 1, 1});
        const Vec3 position = child.WorldPosition();
        const Quat rotation = child.WorldRotation();
        const Vec3 scale = child.LossyScale();
        // One transformed point depends on position, rotation and scale together, so it catches
        // errors that the separate checks could miss.
        const Vec3 probe = child.TransformPoint({1, 2, 3});

        ASSERT_TRUE(child.SetParent(&to));
        EXPECT_EQ(child.Parent(), &to);
        ExpectNear(child.WorldPosition(), position);
        ExpectSameRotation(child.WorldRotation(), rotation);
        // Position and rotation must hold in every case; scale, and the probe that depends on it,
        // only where a scale vector can express the result.
        if (c.scaleExact) {
            ExpectNear(child.LossyScale(), scale);
            ExpectNear(child.TransformPoint({1, 2, 3}), probe);
        }

        ASSERT_TRUE(child.SetParent(nullptr));
        EXPECT_EQ(child.Parent(), nullptr);
        ExpectNear(child.WorldPosition(), position);
        ExpectSameRotation(child.WorldRotation(), rotation);
    }
}

TEST(SceneNodeTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalOne) {
    SceneNode from("from"), to("to"), child("child");
    from.SetLocalPosition({10, 0, 0});
    to.SetLocalPose({0, 0, 5}, Rotation::Ry(90));
    child.SetParent(&from, false);
    child.SetLocalPosition({1, 0, 0});
    child.SetParent(&to, false);
    ExpectNear(child.LocalPosition(), {1, 0, 0});
    // The turn of 90 degrees about y takes the local (1, 0, 0) to (0, 0, -1), and adding the
    // parent's (0, 0, 5) gives (0, 0, 4).
    ExpectNear(child.WorldPosition(), {0, 0, 4});
}

TEST(SceneNodeTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    SceneNode a("a"), b("b"), c("c");
    b.SetParent(&a);
    c.SetParent(&b);
    // A link to a descendant, or to the node itself, would make a loop in the parent chain. The
    // refusal returns false and must leave the existing links as they were.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(c.Parent(), &b);
    ASSERT_EQ(a.ChildCount(), 1u);
    EXPECT_EQ(a.Child(0), &b);
}

TEST(SceneNodeTest, SettingWorldValuesComputesLocalOnes) {
    const Pose parents[] = {
        {{0, 0, 0}, Rotation::Identity(), {1, 1, 1}},
        {{3, -1, 2}, Rotation::Ry(90), {1, 1, 1}},
        {{1, 2, 3}, Rotation::Euler(30, 60, 90), {2, 2, 2}},
        {{-5, 0, 1}, Rotation::Euler(0, 180, 0), {1, 3, 0.5f}},
    };
    for (const Pose& p : parents) {
        SceneNode parent("parent"), child("child");
        Apply(parent, p);
        child.SetParent(&parent);
        const Vec3 worldPosition(4, 5, -6);
        const Quat worldRotation = Rotation::Euler(10, 20, 30);
        // With the second parent, the offset from (3, -1, 2) to the target is (1, 6, -8); undoing
        // the 90 degree turn gives the local position (8, 6, 1).
        child.SetWorldPose(worldPosition, worldRotation);
        ExpectNear(child.WorldPosition(), worldPosition);
        ExpectSameRotation(child.WorldRotation(), worldRotation);
        ExpectNear(parent.TransformPoint(child.LocalPosition()), worldPosition);
        // Only rotations enter here: the parent's scale affects the child's local position but not
        // its local rotation.
        ExpectSameRotation(p.rotation * child.LocalRotation(), worldRotation);

        child.SetWorldPosition({0, 1, 0});
        ExpectNear(child.WorldPosition(), {0, 1, 0});
        ExpectSameRotation(child.WorldRotation(), worldRotation);
    }
}

TEST(SceneNodeTest, WorldValuesFollowEveryChangeAboveOnceRead) {
    SceneNode grand("grand"), parent("parent"), child("child");
    parent.SetParent(&grand);
    child.SetParent(&parent);
    child.SetLocalPosition({0, 0, 1});
    // This read matters: it leaves a cached world value in the child, which each change further up
    // must then make stale.
    ExpectNear(child.WorldPosition(), {0, 0, 1});

    grand.SetLocalPosition({10, 0, 0});
    ExpectNear(child.WorldPosition(), {10, 0, 1});
    grand.SetLocalRotation(Rotation::Ry(90));
    ExpectNear(child.WorldPosition(), {11, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    parent.SetLocalScale({3, 3, 3});
    // The parent's scale stretches the child's offset from 1 to 3, and the grandparent's turn lays
    // it along x: 10 + 3 = 13.
    ExpectNear(child.WorldPosition(), {13, 0, 0});
    ExpectNear(child.LossyScale(), {3, 3, 3});

    // Reading the parent first must not leave the child's cached value behind.
    grand.SetLocalPosition({0, 0, 0});
    ExpectNear(parent.WorldPosition(), {0, 0, 0});
    ExpectNear(child.WorldPosition(), {3, 0, 0});
}

TEST(SceneNodeTest, TransformsPointsAndDirectionsBothWays) {
    SceneNode parent("parent"), node("node");
    parent.SetLocalPose({1, 0, 0}, Rotation::Ry(90));
    parent.SetLocalScale({2, 2, 2});
    node.SetParent(&parent, false);
    node.SetLocalPosition({0, 0, 1});

    ExpectNear(node.WorldPosition(), {3, 0, 0});
    // The point lies 2 along the node's parent, doubled to 4 by the scale and turned onto x, so 1
    // + 4 = 5. Directions below are only turned, so they keep length 1.
    ExpectNear(node.TransformPoint({0, 0, 1}), {5, 0, 0});
    ExpectNear(node.InverseTransformPoint({5, 0, 0}), {0, 0, 1});
    ExpectNear(node.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(node.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(node.Right(), {0, 0, -1});
    ExpectNear(node.Up(), {0, 1, 0});

    // A flattened axis cannot be inverted; it maps to 0 instead of to NaN.
    parent.SetLocalScale({2, 0, 2});
    // Taking off the parent's position leaves (4, 7, 0), which turns back to (0, 7, 4). Dividing
    // by the scale gives (0, 0, 2), with y set to 0, and the node's own offset leaves (0, 0, 1).
    const Vec3 local = node.InverseTransformPoint({5, 7, 0});
    ExpectNear(local, {0, 0, 1});
}

TEST(SceneNodeTest, HidingAParentHidesItsSubtreeButNotTheChildsOwnFlag) {
    SceneNode parent("parent"), child("child"), grandchild("grandchild");
    child.SetParent(&parent);
    grandchild.SetParent(&child);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    // With the parent shown again, the grandchild stays hidden because of the child's own flag:
    // every node up the chain must be active.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(parent.ActiveInHierarchy());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    child.SetActive(true);
    EXPECT_TRUE(grandchild.ActiveInHierarchy());

    // Moving a shown child under a hidden node hides it.
    SceneNode hidden("hidden");
    hidden.SetActive(false);
    grandchild.SetParent(&hidden);
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
}

// Counts its live instances in an integer owned by the test, which must outlive the component
// since only a reference is held.
struct CountedComponent : NodeComponent {
    explicit CountedComponent(int& count, int v = 0) : alive(count), value(v) { ++alive; }
    ~CountedComponent() override { --alive; }
    int& alive;
    int value;
};

// A second type, so that a lookup by type can be told from one that returns whatever component is
// there.
struct OtherComponent : NodeComponent {
    float weight = 2.0f;
};

TEST(SceneNodeTest, ComponentsAreAddedFoundAndRemovedByType) {
    int alive = 0;
    {
        SceneNode node("node");
        EXPECT_EQ(node.Get<CountedComponent>(), nullptr);
        CountedComponent& counted = node.Add<CountedComponent>(alive, 7);
        EXPECT_EQ(counted.Node(), &node);
        EXPECT_EQ(node.Get<CountedComponent>(), &counted);
        EXPECT_EQ(node.Get<OtherComponent>(), nullptr);

        // A second Add of a type keeps the first component and its value.
        EXPECT_EQ(&node.Add<CountedComponent>(alive, 99), &counted);
        EXPECT_EQ(counted.value, 7);
        EXPECT_EQ(alive, 1);

        OtherComponent& other = node.Add<OtherComponent>();
        EXPECT_EQ(node.Get<OtherComponent>(), &other);
        EXPECT_TRUE(node.Remove<CountedComponent>());
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(node.Remove<CountedComponent>());
        EXPECT_EQ(node.Get<CountedComponent>(), nullptr);
        // Removing one component must not move another, as references returned by Add are still in
        // use.
        EXPECT_EQ(node.Get<OtherComponent>(), &other);

        // Left in place on purpose, so that the node's destructor has a component to free; the
        // count after the block shows that it did.
        node.Add<CountedComponent>(alive);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(SceneNodeTest, ANodeFreedFirstLeavesNoDanglingLinks) {
    SceneNode parent("parent");
    SceneNode child("child");
    child.SetParent(&parent);
    child.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({5, 0, 0});
    {
        SceneNode middle("middle");
        middle.SetParent(&parent);
        // The child moves out of the parent's list into that of the middle node, which now has
        // links both above and below it when the block ends.
        child.SetParent(&middle);
    }
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(child.Parent(), nullptr);
    // With no parent left, world and local position must agree, so a world value cached under the
    // old parent may not survive.
    ExpectNear(child.WorldPosition(), child.LocalPosition());
}

}  // namespace
}  // namespace rr
