#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/SceneGraph.h"

namespace rr {

// The nodes of a scene that a per-step pass works on, kept in tree order (parents before
// children) and listed again only when the scene graph has counted a change for one of the
// kinds of component they are tagged by, so that the pass does not walk every node of the
// scene each step. Tagged says which nodes belong, by those kinds only; the pass visits the
// ones shown in the hierarchy. Nodes tagged during a visit are first visited on the next one.
template <class Tagged>
class TaggedNodes {
  public:
    TaggedNodes(SceneGraph& graph, Tagged tagged, std::initializer_list<ComponentTypeId> kinds)
        : graph_(graph), tagged_(tagged), kinds_(kinds) {}

    template <class F>
    void ForEachActive(F&& visit) {
        if (!listed_ || version_ != Changes()) {
            nodes_.clear();
            graph_.ForEachNode([this](SceneNode& node) {
                if (tagged_(node))
                    nodes_.push_back(&node);
            });
            version_ = Changes();
            listed_ = true;
        }
        for (SceneNode* node : nodes_) {
            if (node->ActiveInHierarchy())
                visit(*node);
        }
    }

  private:
    std::uint64_t Changes() const {
        std::uint64_t sum = 0;
        for (const ComponentTypeId kind : kinds_)
            sum += graph_.ChangesOf(kind);
        return sum;
    }

    SceneGraph& graph_;
    Tagged tagged_;
    std::vector<ComponentTypeId> kinds_;
    std::vector<SceneNode*> nodes_;
    std::uint64_t version_ = 0;
    bool listed_ = false;
};

}  // namespace rr
