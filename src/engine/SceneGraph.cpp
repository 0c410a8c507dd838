/*
 * Builds the node tree and takes it apart in two phases. The graph owns every node through one
 * flat list, while parent and child links are plain pointers, and each node points back at the
 * graph's shared change counters and component lists. Destroy only marks a subtree and queues it,
 * so pointers to those nodes stay valid until FreeDestroyed unlinks, untracks and finally releases
 * them.
 */
#include "engine/SceneGraph.h"

#include "platform/MeshLook.h"

namespace rr {

SceneGraph::SceneGraph() {
    nodes_.push_back(std::make_unique<SceneNode>("root"));
    root_ = nodes_.back().get();
    root_->graphIndex_ = 0;
    root_->tracked_ = &tracked_;
    root_->shownChanges_ = &shownChanges_;
    root_->stillChanges_ = &stillChanges_;
}

SceneGraph::~SceneGraph() {
    // Unlink everything first, so no node's destructor touches one already freed.
    for (auto& node : nodes_) {
        node->parent_ = nullptr;
        node->children_.clear();
    }
    nodes_.clear();
}

SceneNode* SceneGraph::CreateNode(const std::string& name, SceneNode* parent) {
    auto made = std::make_unique<SceneNode>(name);
    SceneNode* node = made.get();
    node->sceneRoot_ = root_;
    node->tracked_ = &tracked_;
    node->shownChanges_ = &shownChanges_;
    node->stillChanges_ = &stillChanges_;
    // The size before the push is the slot the node is about to take; FreeDestroyed relies on this
    // index.
    node->graphIndex_ = nodes_.size();
    nodes_.push_back(std::move(made));
    node->SetParent(parent != nullptr ? parent : root_, false);
    return node;
}

const std::vector<TrackedComponents::Entry>& SceneGraph::Track(ComponentTypeId type) {
    if (tracked_.IsTracked(type))
        return tracked_.NodesWith(type);
    std::vector<TrackedComponents::Entry>& nodes = tracked_.Track(type);
    for (const std::unique_ptr<SceneNode>& node : nodes_) {
        if (SceneNode::ComponentSlot* slot = node->SlotOf(type))
            tracked_.Attached(*node, type, *slot->component, slot->listed);
    }
    return nodes;
}

void SceneGraph::Destroy(SceneNode* node) {
    if (node == nullptr || node == root_ || node->destroyed_)
        return;
    MarkDestroyed(*node);
    ++shownChanges_;
    // WatchStill flags the ancestors too, so this one flag also answers for watched nodes further
    // down.
    if (node->holdsStill_)
        ++stillChanges_;
}

void SceneGraph::WatchStill(SceneNode& node, MeshLook& look) {
    look.ReportChangesTo(&stillChanges_);
    // Stops at the first flagged node, whose ancestors an earlier call has flagged.
    for (SceneNode* up = &node; up != nullptr && !up->holdsStill_; up = up->parent_)
        up->holdsStill_ = true;
}

void SceneGraph::MarkDestroyed(SceneNode& node) {
    // A child destroyed earlier is already queued; queuing it twice would make FreeDestroyed touch
    // freed memory.
    if (node.destroyed_)
        return;
    node.destroyed_ = true;
    pendingFree_.push_back(&node);
    for (SceneNode* child : node.children_)
        MarkDestroyed(*child);
}

void SceneGraph::VisitActive(const std::function<void(SceneNode&)>& visit) {
    Walk(*root_, visit);
}

void SceneGraph::FreeDestroyed() {
    // First take every doomed node out of the tree. A node that was moved under
    // a destroyed one after the destroy, and is itself alive, goes back to the root.
    for (SceneNode* node : pendingFree_)
        node->DetachFromParent();
    for (SceneNode* node : pendingFree_) {
        // Ends because both branches take the last child off this list.
        while (!node->children_.empty()) {
            SceneNode* child = node->children_.back();
            if (child->destroyed_) {
                child->DetachFromParent();
            } else {
                child->SetParent(root_, true);
            }
        }
    }
    for (SceneNode* node : pendingFree_) {
        for (SceneNode::ComponentSlot& slot : node->components_)
            tracked_.Removed(slot.type, slot.listed);
    }
    for (SceneNode* node : pendingFree_) {
        // Read only now, since an earlier removal may have moved this node.
        const std::size_t index = node->graphIndex_;
        // The last node fills the gap: freeing index 2 of 6 moves node 5 to slot 2.
        if (index + 1 != nodes_.size()) {
            std::swap(nodes_[index], nodes_.back());
            nodes_[index]->graphIndex_ = index;
        }
        nodes_.pop_back();
    }
    pendingFree_.clear();
}

}  // namespace rr
