#pragma once

#include <cstdint>
#include <vector>

#include "engine/SceneGraph.h"

namespace rr {

// The nodes of a scene that a per-step pass works on, kept in tree order (parents before
// children) and listed again only when the tree has changed, so that the pass does not walk
// every node of the scene each step. Tagged says which nodes belong; the pass visits those
// shown in the hierarchy. Nodes made during a visit are first visited on the next one.
template <class Tagged>
class TaggedNodes {
  public:
    TaggedNodes(SceneGraph& graph, Tagged tagged) : graph_(graph), tagged_(tagged) {}

    template <class F>
    void ForEachActive(F&& visit) {
        if (!listed_ || version_ != graph_.TreeVersion()) {
            nodes_.clear();
            graph_.ForEachNode([this](SceneNode& node) {
                if (tagged_(node))
                    nodes_.push_back(&node);
            });
            version_ = graph_.TreeVersion();
            listed_ = true;
        }
        for (SceneNode* node : nodes_) {
            if (node->ActiveInHierarchy())
                visit(*node);
        }
    }

  private:
    SceneGraph& graph_;
    Tagged tagged_;
    std::vector<SceneNode*> nodes_;
    std::uint64_t version_ = 0;
    bool listed_ = false;
};

}  // namespace rr
