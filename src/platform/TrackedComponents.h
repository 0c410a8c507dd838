#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/NodeComponent.h"

namespace rr {

class SceneNode;

// The nodes that carry a component of each of a few kinds, kept up to date as components are
// attached and removed and as the scene graph frees nodes, so that a per-step pass over one kind
// visits only the nodes that carry it instead of walking the whole scene. A list is in no
// particular order: removing a node moves the last one into its place. Only nodes made by a scene
// graph are listed, hidden and destroyed ones included until they are freed.
class TrackedComponents {
  public:
    TrackedComponents() = default;
    TrackedComponents(const TrackedComponents&) = delete;
    TrackedComponents& operator=(const TrackedComponents&) = delete;

    // A node that carries a component of a tracked kind, and that component.
    struct Entry {
        SceneNode* node;
        NodeComponent* component;
    };

    // Whether the nodes carrying this kind are listed.
    bool IsTracked(ComponentTypeId type) const { return Find(type) != nullptr; }

    // The nodes carrying this kind; empty for a kind that is not tracked. The reference stays
    // valid as long as this object.
    const std::vector<Entry>& NodesWith(ComponentTypeId type) const;
    // Counts the entries added to and taken from this kind's list, so that a pass that keeps
    // its own split of the list can see that it must split it again; 0 for a kind not tracked.
    std::uint64_t Changes(ComponentTypeId type) const;

  private:
    friend class SceneGraph;
    friend class SceneNode;

    struct Kind {
        ComponentTypeId type;
        std::vector<Entry> nodes;
        std::uint64_t changes = 0;
    };

    // Starts listing a kind; the scene graph then lists the nodes that carry one already.
    std::vector<Entry>& Track(ComponentTypeId type);
    Kind* Find(ComponentTypeId type) const;

    // The node's component of this kind was attached or is about to go; listed is its place in
    // the kind's list, kept in the node's slot.
    void Attached(SceneNode& node, ComponentTypeId type, NodeComponent& component,
                  std::size_t& listed);
    void Removed(ComponentTypeId type, std::size_t& listed);

    // Kinds are few, so a search by pointer beats a map; each kind is allocated on its own so
    // that the lists handed out stay where they are when another kind is added.
    std::vector<std::unique_ptr<Kind>> kinds_;
};

}  // namespace rr
