#pragma once

#include <functional>
#include <string>

#include "platform/SceneNode.h"

namespace rr {

// The scene's node tree. It owns every node it creates; everyone else holds
// plain pointers, valid until the node is freed.
class ISceneGraph {
  public:
    virtual ~ISceneGraph() = default;

    // Makes a node under parent (nullptr: under the root), shown, at the
    // parent's origin with no rotation and unit scale.
    virtual SceneNode* CreateNode(const std::string& name, SceneNode* parent = nullptr) = 0;

    // Destroys the node and its whole subtree. At once they count as destroyed
    // and inactive in the hierarchy, so visits, physics and the renderer skip
    // them; their memory is freed at the end of the frame, so pointers taken
    // earlier in the frame stay readable until then. Nullptr, the root and a
    // node already destroyed are ignored.
    virtual void Destroy(SceneNode* node) = 0;

    virtual SceneNode* Root() = 0;

    // Calls visit for every node active in the hierarchy, root first, parents
    // before their children, children in order. A hidden node's subtree is
    // skipped. The visitor may change poses, looks and shown flags and may
    // create or destroy nodes; re-parenting during a visit may skip nodes.
    virtual void VisitActive(const std::function<void(SceneNode&)>& visit) = 0;
};

}  // namespace rr
