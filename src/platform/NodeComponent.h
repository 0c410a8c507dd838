#pragma once

namespace rr {

class SceneNode;

// An engine component attached to one scene node: a look the renderer reads,
// a physics body, animator parameters. The node owns its components.
class NodeComponent {
  public:
    NodeComponent() = default;
    NodeComponent(const NodeComponent&) = delete;
    NodeComponent& operator=(const NodeComponent&) = delete;
    virtual ~NodeComponent() = default;

    // The node this component is attached to; set by SceneNode::Add.
    SceneNode* Node() const { return node_; }

  private:
    friend class SceneNode;
    SceneNode* node_ = nullptr;
};

// A per-type identity for component lookup: the address of one constant per
// type, so finding a component is a pointer comparison and needs no RTTI.
using ComponentTypeId = const void*;

template <class T>
struct ComponentTypeTag {
    static constexpr char kTag = 0;
};

template <class T>
constexpr ComponentTypeId ComponentTypeOf() {
    return &ComponentTypeTag<T>::kTag;
}

}  // namespace rr
