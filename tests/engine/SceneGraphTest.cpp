/*
 * Checks how a scene graph places, visits and frees its nodes. A visit walks the active nodes with
 * parents before children, and removal takes two steps: Destroy drops a subtree from visits at
 * once, while FreeDestroyed later releases it. Pointers to destroyed nodes can thus be read
 * between the two calls but not after the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneGraph.h"

namespace rr {
namespace {

// Counts live components in the caller's variable, which tells a node that is only hidden from one
// that was really freed. The variable must outlive the graph.
struct Tracker : NodeComponent {
    explicit Tracker(int& alive) : alive_(alive) { ++alive_; }
    ~Tracker() override { --alive_; }
    int& alive_;
};

std::vector<std::string> VisitedNames(SceneGraph& graph) {
    std::vector<std::string> names;
    graph.VisitActive([&](SceneNode& node) { names.push_back(node.Name()); });
    return names;
}

TEST(SceneGraphTest, CreatesUnderTheRootOrTheGivenParent) {
    SceneGraph graph;
    SceneNode* a = graph.CreateNode("a");
    SceneNode* b = graph.CreateNode("b", a);
    EXPECT_EQ(a->Parent(), graph.Root());
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(graph.Root()->FindChild("a"), a);

    // A node of the graph moved to "no parent" goes back under the root.
    a->SetLocalPosition({1, 0, 0});
    // b sits at local 0 under a at x = 1. The move keeps its world position, so its local x
    // becomes 1 under the root.
    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), graph.Root());
    EXPECT_EQ(b->WorldPosition(), Vec3(1, 0, 0));
}

TEST(SceneGraphTest, VisitsActiveNodesParentsFirstAndSkipsHiddenSubtrees) {
    SceneGraph graph;
    SceneNode* a = graph.CreateNode("a");
    graph.CreateNode("a1", a);
    SceneNode* a2 = graph.CreateNode("a2", a);
    graph.CreateNode("a2x", a2);
    SceneNode* b = graph.CreateNode("b");
    graph.CreateNode("b1", b);
    EXPECT_EQ(VisitedNames(graph),
              (std::vector<std::string>{"root", "a", "a1", "a2", "a2x", "b", "b1"}));
    // Hiding a2 takes a2x out as well, though a2x itself was not switched off.
    a2->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(VisitedNames(graph), (std::vector<std::string>{"root", "a", "a1"}));
}

TEST(SceneGraphTest, DestroyHidesASubtreeAtOnceAndFreesItAtTheEndOfTheFrame) {
    int alive = 0;
    SceneGraph graph;
    SceneNode* keep = graph.CreateNode("keep");
    SceneNode* doomed = graph.CreateNode("doomed", keep);
    SceneNode* child = graph.CreateNode("child", doomed);
    SceneNode* grandchild = graph.CreateNode("grandchild", child);
    doomed->Add<Tracker>(alive);
    grandchild->Add<Tracker>(alive);
    const std::size_t before = graph.NodeCount();

    // Only the first call has an effect. Repeating it, or passing the root or null, adds nothing,
    // so three nodes wait: doomed, child and grandchild.
    graph.Destroy(doomed);
    graph.Destroy(doomed);
    graph.Destroy(graph.Root());
    graph.Destroy(nullptr);
    EXPECT_TRUE(grandchild->IsDestroyed());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_EQ(grandchild->Name(), "grandchild");
    EXPECT_EQ(VisitedNames(graph), (std::vector<std::string>{"root", "keep"}));
    EXPECT_EQ(graph.PendingFreeCount(), 3u);

    graph.FreeDestroyed();
    EXPECT_EQ(graph.NodeCount(), before - 3);
    EXPECT_EQ(keep->ChildCount(), 0u);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(graph.PendingFreeCount(), 0u);
}

TEST(SceneGraphTest, ALiveNodeLeftUnderADestroyedOneReturnsToTheRoot) {
    SceneGraph graph;
    SceneNode* doomed = graph.CreateNode("doomed");
    doomed->SetLocalPosition({2, 0, 0});
    graph.Destroy(doomed);
    SceneNode* late = graph.CreateNode("late", doomed);
    late->SetLocalPosition({1, 0, 0});
    // late was added after its parent was destroyed, so it is not marked itself and must survive.
    // Its world x stays 2 + 1 = 3.
    graph.FreeDestroyed();
    EXPECT_FALSE(late->IsDestroyed());
    EXPECT_EQ(late->Parent(), graph.Root());
    EXPECT_EQ(late->WorldPosition(), Vec3(3, 0, 0));
}

TEST(SceneGraphTest, VisitorsMayCreateAndDestroyNodes) {
    SceneGraph graph;
    SceneNode* spawner = graph.CreateNode("spawner");
    SceneNode* victim = graph.CreateNode("victim");
    graph.CreateNode("after");
    std::vector<std::string> seen;
    graph.VisitActive([&](SceneNode& node) {
        seen.push_back(node.Name());
        if (&node == spawner) {
            for (int i = 0; i < 64; ++i)
                graph.CreateNode("spawned", spawner);
            graph.Destroy(victim);
        }
    });
    // Root, spawner, 64 new children and "after" make 67: children added during their parent's
    // visit are reached in the same pass, and the victim, destroyed before its turn, is skipped.
    EXPECT_EQ(seen.size(), 1u + 1u + 64u + 1u);
    EXPECT_EQ(seen.back(), "after");
    graph.FreeDestroyed();
    EXPECT_EQ(graph.NodeCount(), 1u + 1u + 64u + 1u);
}

}  // namespace
}  // namespace rr
