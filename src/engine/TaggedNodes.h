#pragma once

#include <cstddef>
#include <vector>

#include "engine/SceneGraph.h"

namespace rr {

// The nodes that carry a T, for a per-step pass that works on them: the scene graph keeps the
// list as components of that kind come and go, so the pass never walks the whole scene. The
// list is in no tree order, so a pass whose result depends on its parents' being visited first
// has to be split in two.
template <class T>
class TaggedNodes {
  public:
    explicit TaggedNodes(SceneGraph& graph) : nodes_(graph.Track(ComponentTypeOf<T>())) {}

    // Calls visit(node, component) for every listed node active in the hierarchy. Nodes tagged
    // during a visit are first visited on the next one; a component removed during a visit may
    // leave another node unvisited this time.
    template <class F>
    void ForEachActive(F&& visit) const {
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count && i < nodes_.size(); ++i) {
            const TrackedComponents::Entry entry = nodes_[i];
            if (entry.node->ActiveInHierarchy())
                visit(*entry.node, static_cast<T&>(*entry.component));
        }
    }

  private:
    const std::vector<TrackedComponents::Entry>& nodes_;
};

}  // namespace rr
