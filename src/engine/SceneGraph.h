#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ISceneGraph.h"
#include "platform/TrackedComponents.h"

namespace rr {

class MeshLook;

// The engine's scene graph: owns all nodes in one list and frees destroyed
// ones when the frame loop calls FreeDestroyed at the end of a frame.
class SceneGraph : public ISceneGraph {
  public:
    SceneGraph();
    ~SceneGraph() override;
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    SceneNode* CreateNode(const std::string& name, SceneNode* parent = nullptr) override;
    void Destroy(SceneNode* node) override;
    SceneNode* Root() override { return root_; }
    void VisitActive(const std::function<void(SceneNode&)>& visit) override;

    // The same walk as VisitActive without a type-erased callback, for the
    // engine's own per-step passes.
    template <class F>
    void ForEachActive(F&& visit) {
        Walk(*root_, visit);
    }

    // Every node that is not destroyed, hidden ones included, parents before children.
    template <class F>
    void ForEachNode(F&& visit) {
        WalkAll(*root_, visit);
    }
    // From now on keeps the list of the nodes that carry this kind of component, those that
    // carry one already included, up to date as components come and go and nodes are freed;
    // the list is in no tree order and holds hidden and destroyed nodes until they are freed.
    const std::vector<TrackedComponents::Entry>& Track(ComponentTypeId type);

    // Watches a still object: from now on moving, showing, hiding, moving under another parent
    // or destroying the node or any node above it counts one on StillChanges, as does any
    // change to what the look draws. A renderer that keeps a picture of its still objects
    // compares the count to see that the picture is still good without visiting them.
    void WatchStill(SceneNode& node, MeshLook& look);
    std::uint64_t StillChanges() const { return stillChanges_; }
    // Counts the nodes given a component of this kind or losing one; see TrackedComponents.
    std::uint64_t TrackedChanges(ComponentTypeId type) const { return tracked_.Changes(type); }

    // Frees every node destroyed since the last call. The frame loop calls it
    // once at the end of every frame, after rendering.
    void FreeDestroyed();

    // Nodes alive or waiting to be freed, the root included.
    std::size_t NodeCount() const { return nodes_.size(); }
    std::size_t PendingFreeCount() const { return pendingFree_.size(); }

  private:
    template <class F>
    static void Walk(SceneNode& node, F& visit) {
        if (!node.ActiveSelf() || node.IsDestroyed())
            return;
        visit(node);
        // By index: a visitor that creates nodes may grow the child list.
        for (std::size_t i = 0; i < node.Children().size(); ++i) {
            Walk(*node.Children()[i], visit);
        }
    }

    template <class F>
    static void WalkAll(SceneNode& node, F& visit) {
        if (node.IsDestroyed())
            return;
        visit(node);
        for (std::size_t i = 0; i < node.Children().size(); ++i) {
            WalkAll(*node.Children()[i], visit);
        }
    }

    void MarkDestroyed(SceneNode& node);

    // Declared before the nodes, which point at them, so that they outlive them.
    TrackedComponents tracked_;
    // Counts every change that can show or hide a node, so that a node can keep its answer to
    // ActiveInHierarchy until the next one; starts above the nodes' "never asked".
    std::uint64_t shownChanges_ = 1;
    std::uint64_t stillChanges_ = 0;
    std::vector<std::unique_ptr<SceneNode>> nodes_;
    std::vector<SceneNode*> pendingFree_;
    SceneNode* root_ = nullptr;
};

}  // namespace rr
