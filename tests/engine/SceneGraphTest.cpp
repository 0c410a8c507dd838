/*
 * Checks a scene graph that owns its nodes: where nodes hang, which ones are shown, when destroyed
 * ones are freed, and how changes are counted. Destruction takes two steps: Destroy hides and
 * marks a subtree while its pointers stay readable, and FreeDestroyed later frees it, so each test
 * reads doomed nodes only between the two calls. Kept answers are tested by asking first, changing
 * one thing and asking again, against a plain walk up the parents. The change counters are tested
 * the same way, by comparing a reading taken before a change with one taken after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneGraph.h"
#include "platform/MeshLook.h"

namespace rr {
namespace {

// Counts live instances in an int owned by the test, so a test can tell that a component was
// really destroyed and not just detached. The int is held by reference and has to outlive each
// Tracker.
struct Tracker : NodeComponent {
    explicit Tracker(int& count) : alive(count) { ++alive; }
    ~Tracker() override { --alive; }
    int& alive;
};

// Collects names in visiting order, so one comparison checks both which nodes are visited and in
// what order.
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
    // b sits at a's origin, so its world position is (1, 0, 0) before the move. Finding it there
    // afterwards shows that SetParent with one argument keeps the world position; keeping the
    // local one would give (0, 0, 0).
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
    // The walk is depth first, with siblings in the order they were created: a's whole subtree
    // comes before b.
    EXPECT_EQ(VisitedNames(graph),
              (std::vector<std::string>{"root", "a", "a1", "a2", "a2x", "b", "b1"}));
    // Only a2 and b are switched off, yet a2x and b1 vanish too, because a hidden node cuts off
    // everything below it.
    a2->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(VisitedNames(graph), (std::vector<std::string>{"root", "a", "a1"}));
}

TEST(SceneGraphTest, DestroyHidesASubtreeAtOnceAndFreesItAtTheEndOfTheFrame) {
    // Declared before the graph so that it is destroyed after it: trackers still alive when the
    // graph goes would write to this counter.
    int alive = 0;
    SceneGraph graph;
    SceneNode* keep = graph.CreateNode("keep");
    SceneNode* doomed = graph.CreateNode("doomed", keep);
    SceneNode* child = graph.CreateNode("child", doomed);
    SceneNode* grandchild = graph.CreateNode("grandchild", child);
    doomed->Add<Tracker>(alive);
    grandchild->Add<Tracker>(alive);
    // Five nodes: the root, which is counted as well, keep, doomed, child and grandchild.
    const std::size_t before = graph.NodeCount();

    graph.Destroy(doomed);
    // A second Destroy, the root and null must all be ignored. The pending count of 3 below proves
    // it: doomed, child and grandchild, each queued once.
    graph.Destroy(doomed);
    graph.Destroy(graph.Root());
    graph.Destroy(nullptr);
    EXPECT_TRUE(grandchild->IsDestroyed());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    // The name is still readable because the node's memory stays until FreeDestroyed, so code
    // holding a pointer during the frame can go on using it.
    EXPECT_EQ(grandchild->Name(), "grandchild");
    EXPECT_EQ(VisitedNames(graph), (std::vector<std::string>{"root", "keep"}));
    EXPECT_EQ(graph.PendingFreeCount(), 3u);

    // From here on doomed, child and grandchild are dangling pointers, so the checks below use
    // only the graph, keep and the counter.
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
    // Creating under an already destroyed parent is allowed and does not mark the new node as
    // destroyed. Its world x is 2 + 1 = 3, and it must stay 3 when the parent is freed and the
    // node moves to the root.
    SceneNode* late = graph.CreateNode("late", doomed);
    late->SetLocalPosition({1, 0, 0});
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
        // Both changes hit lists the walk is still using: the spawner's children grow just before
        // they are visited, and a later sibling is destroyed before its turn.
        if (&node == spawner) {
            for (int i = 0; i < 64; ++i)
                graph.CreateNode("spawned", spawner);
            graph.Destroy(victim);
        }
    });
    // The root, the spawner, its 64 new children and "after" make 67. The victim is missing
    // because it was destroyed before the walk reached it.
    EXPECT_EQ(seen.size(), 1u + 1u + 64u + 1u);
    EXPECT_EQ(seen.back(), "after");
    graph.FreeDestroyed();
    // The same sum as above, but now of nodes that exist: the victim has been freed and the 64
    // spawned ones stay.
    EXPECT_EQ(graph.NodeCount(), 1u + 1u + 64u + 1u);
}

// What ActiveInHierarchy has to say, found by walking up from the node every time.
bool ShownByWalkingUp(const SceneNode& node) {
    // Uses just each node's own flags and parent, no kept answer. The loop ends at a null parent,
    // so it works for nodes outside the graph too.
    for (const SceneNode* n = &node; n != nullptr; n = n->Parent()) {
        if (!n->ActiveSelf() || n->IsDestroyed())
            return false;
    }
    return true;
}

// Nodes keep their answer to ActiveInHierarchy between changes, so each case asks every node
// first, makes one change and asks again: a kept answer that the change should have undone
// shows up as a difference from the walk.
TEST(SceneGraphTest, ShownInHierarchyFollowsEveryChangeAfterBeingAsked) {
    // The graph comes first because the initialisers below it call CreateNode. The two free nodes
    // are plain members, so the Tree owns them and the graph must not free them.
    struct Tree {
        SceneGraph graph;
        SceneNode* a = graph.CreateNode("a");
        SceneNode* b = graph.CreateNode("b", a);
        SceneNode* c = graph.CreateNode("c", b);
        SceneNode* other = graph.CreateNode("other");
        SceneNode free{"free"};
        SceneNode freeChild{"freeChild"};
    };
    // A change also receives the list of nodes to be asked afterwards, so that a case that frees
    // nodes can replace it and leave no dangling pointers there.
    const std::vector<std::pair<const char*, std::function<void(Tree&, std::vector<SceneNode*>&)>>>
        cases = {
            {"hide the grandparent",
             [](Tree& t, std::vector<SceneNode*>&) { t.a->SetActive(false); }},
            {"hide then show the parent",
             [](Tree& t, std::vector<SceneNode*>&) {
                 t.b->SetActive(false);
                 // Asked for its side effect: the node now keeps the answer "hidden", which
                 // showing the parent again has to undo. Without this call the case could pass on
                 // the answer kept from before the hiding.
                 t.c->ActiveInHierarchy();
                 t.b->SetActive(true);
             }},
            {"move under a hidden node",
             [](Tree& t, std::vector<SceneNode*>&) {
                 t.other->SetActive(false);
                 t.c->ActiveInHierarchy();
                 t.c->SetParent(t.other);
             }},
            {"move out from under a hidden node",
             [](Tree& t, std::vector<SceneNode*>&) {
                 t.a->SetActive(false);
                 t.c->ActiveInHierarchy();
                 t.c->SetParent(t.other);
             }},
            {"destroy the parent", [](Tree& t, std::vector<SceneNode*>&) { t.graph.Destroy(t.b); }},
            {"a new node under a destroyed one, back under the root once the frame ends",
             [](Tree& t, std::vector<SceneNode*>& asked) {
                 t.graph.Destroy(t.b);
                 SceneNode* late = t.graph.CreateNode("late", t.b);
                 EXPECT_FALSE(late->ActiveInHierarchy());
                 t.graph.FreeDestroyed();
                 // b and c have been freed by now, so the list is replaced by nodes that still
                 // exist.
                 asked = {late, t.a, t.other};
             }},
            {"move under a node outside the graph, then hide it",
             [](Tree& t, std::vector<SceneNode*>&) {
                 // Takes b and c out of the graph together, so hiding the free node must reach c,
                 // two levels down, with no help from the graph.
                 t.b->SetParent(&t.free);
                 t.c->ActiveInHierarchy();
                 t.free.SetActive(false);
             }},
            {"a node from outside moved into the graph, then its parent hidden",
             [](Tree& t, std::vector<SceneNode*>&) {
                 t.freeChild.SetParent(&t.free);
                 // Builds the chain a, b, c, free, freeChild; hiding b must then reach two nodes
                 // that the graph does not own.
                 t.free.SetParent(t.c);
                 t.freeChild.ActiveInHierarchy();
                 t.b->SetActive(false);
             }},
        };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Tree t;
        std::vector<SceneNode*> nodes = {t.a, t.b, t.c, t.other, &t.free, &t.freeChild};
        for (SceneNode* node : nodes)
            EXPECT_EQ(node->ActiveInHierarchy(), ShownByWalkingUp(*node)) << node->Name();
        change(t, nodes);
        // Adds every node now in the graph, including the root and any created by the change.
        // Nodes already listed appear twice, which does no harm as they are only read.
        t.graph.ForEachNode([&](SceneNode& node) { nodes.push_back(&node); });
        for (SceneNode* node : nodes)
            EXPECT_EQ(node->ActiveInHierarchy(), ShownByWalkingUp(*node)) << node->Name();
        // The free nodes leave the graph before it goes, as the graph does not own them.
        t.freeChild.SetParent(nullptr);
        t.free.SetParent(nullptr);
    }
}

TEST(SceneGraphTest, AWatchedStillObjectCountsEveryChangeToWhatItShows) {
    // The ground holds a field, which holds a watched prop; a mover beside them is not watched.
    struct Fixture {
        SceneGraph graph;
        SceneNode* ground = graph.CreateNode("ground");
        SceneNode* field = graph.CreateNode("field", ground);
        SceneNode* prop = graph.CreateNode("prop", field);
        SceneNode* mover = graph.CreateNode("mover");
        MeshLook& look = prop->Add<MeshLook>("cone");
        // The constructor body runs after all members are initialised, so prop and look exist when
        // they are handed to the graph.
        Fixture() { graph.WatchStill(*prop, look); }
    };
    struct Case {
        const char* what;
        std::function<void(Fixture&)> change;
        bool counted;
    };
    // The look's two uncounted cases set what it already has, so a setter must compare before it
    // counts. The mover's cases show that changes outside the prop and its parents are not
    // counted.
    const Case cases[] = {
        {"nothing", [](Fixture&) {}, false},
        {"an unwatched node moved",
         [](Fixture& f) {
             f.mover->SetLocalPosition({1, 0, 0});
         },
         false},
        {"an unwatched node hidden", [](Fixture& f) { f.mover->SetActive(false); }, false},
        {"an unwatched node destroyed", [](Fixture& f) { f.graph.Destroy(f.mover); }, false},
        {"the prop moved",
         [](Fixture& f) {
             f.prop->SetLocalPosition({0, 0, 2});
         },
         true},
        {"the prop turned",
         [](Fixture& f) {
             f.prop->SetWorldRotation({0, 0, 1, 0});
         },
         true},
        {"the prop scaled",
         [](Fixture& f) {
             f.prop->SetLocalScale({2, 2, 2});
         },
         true},
        {"a parent of the prop moved",
         [](Fixture& f) {
             f.ground->SetLocalPosition({0, 1, 0});
         },
         true},
        {"a parent of the prop hidden", [](Fixture& f) { f.field->SetActive(false); }, true},
        {"the prop hidden", [](Fixture& f) { f.prop->SetActive(false); }, true},
        {"the prop's look hidden", [](Fixture& f) { f.look.SetShown(false); }, true},
        {"the prop's look shown as it was", [](Fixture& f) { f.look.SetShown(true); }, false},
        {"the prop recoloured", [](Fixture& f) { f.look.SetColor(0, Color(1, 0, 0)); }, true},
        {"the prop given its own colour again", [](Fixture& f) { f.look.SetColor(0, Color{}); },
         false},
        {"the prop's material changed", [](Fixture& f) { f.look.SetAllMaterials("stone"); }, true},
        {"the prop moved under the mover", [](Fixture& f) { f.prop->SetParent(f.mover); }, true},
        {"a parent of the prop destroyed", [](Fixture& f) { f.graph.Destroy(f.field); }, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        const std::uint64_t before = f.graph.StillChanges();
        c.change(f);
        // Compares for "different" and not for "one more", so a change may raise the count by more
        // than one step.
        EXPECT_EQ(f.graph.StillChanges() != before, c.counted) << c.what;
    }

    // Moved under another parent, the prop is watched through its new parents too.
    Fixture f;
    f.prop->SetParent(f.mover);
    // Read after the move, because the move itself counts and would hide whether the mover's own
    // change does.
    const std::uint64_t before = f.graph.StillChanges();
    f.mover->SetLocalPosition({3, 0, 0});
    EXPECT_NE(f.graph.StillChanges(), before);
}

TEST(SceneGraphTest, TrackedListsCountTheComponentsThatComeAndGo) {
    SceneGraph graph;
    SceneNode* a = graph.CreateNode("a");
    a->Add<MeshLook>("box");
    graph.Track(ComponentTypeOf<MeshLook>());
    // Baseline with a's look already listed. Moving or hiding a node leaves it alone; adding b's
    // look, removing a's and freeing b's raise it by one each.
    const std::uint64_t listed = graph.TrackedChanges(ComponentTypeOf<MeshLook>());
    a->SetLocalPosition({1, 0, 0});
    a->SetActive(false);
    EXPECT_EQ(graph.TrackedChanges(ComponentTypeOf<MeshLook>()), listed) << "moved and hidden";
    SceneNode* b = graph.CreateNode("b");
    b->Add<MeshLook>("box");
    EXPECT_EQ(graph.TrackedChanges(ComponentTypeOf<MeshLook>()), listed + 1) << "added";
    a->Remove<MeshLook>();
    EXPECT_EQ(graph.TrackedChanges(ComponentTypeOf<MeshLook>()), listed + 2) << "removed";
    graph.Destroy(b);
    graph.FreeDestroyed();
    // Read only after both Destroy and FreeDestroyed: together they count once, and the test does
    // not fix which of the two does it.
    EXPECT_EQ(graph.TrackedChanges(ComponentTypeOf<MeshLook>()), listed + 3) << "freed";
}

}  // namespace
}  // namespace rr
