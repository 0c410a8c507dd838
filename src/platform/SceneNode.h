#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/NodeComponent.h"
#include "platform/Vec.h"

namespace rr {

class TrackedComponents;

// A scene object's node: a name, a pose relative to its parent, children, a
// shown flag and the engine components attached to it. The scene graph owns
// nodes made by CreateNode; a node never owns its parent or its children.
//
// World values are derived from the local ones and cached: a pose change only
// marks the node and its subtree stale, and the next world read recomputes.
// Neither a pose change nor a world read allocates.
class SceneNode {
  public:
    explicit SceneNode(std::string name = {});
    // Detaches from the parent and leaves every child without a parent.
    ~SceneNode();
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    SceneNode* Parent() const { return parent_; }
    const std::vector<SceneNode*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    // Adds room for `more` children to the room the node already has, so that a pool can
    // keep a place under the node each object it makes goes to in play.
    void ReserveChildren(std::size_t more) { children_.reserve(children_.capacity() + more); }
    // Where SetParent(nullptr) puts this node.
    SceneNode* SceneRoot() const { return sceneRoot_; }
    // Nullptr when index is out of range.
    SceneNode* Child(std::size_t index) const;
    // The first direct child with this name, or nullptr.
    SceneNode* FindChild(std::string_view name) const;
    // True when ancestor is a parent, grandparent, ... of this node (not the node itself).
    bool IsUnder(const SceneNode* ancestor) const;

    // Moves the node under parent, appended as its last child. Nullptr means the
    // scene root for a node of a scene graph, and no parent for a free node.
    // With keepWorldPose the world position, rotation and (as far as a scale can
    // express it) the world scale stay as they were; otherwise the local values
    // stay. A parent that is the node itself or lies under it would make a cycle
    // and is refused: the call returns false and nothing changes.
    bool SetParent(SceneNode* parent, bool keepWorldPose = true);

    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 WorldPosition() const;
    // Computes the local position that puts the node at position under its parent.
    void SetWorldPosition(const Vec3& position);
    const Quat& WorldRotation() const;
    // Computes the local rotation from the parent's world rotation.
    void SetWorldRotation(const Quat& rotation);
    void SetWorldPose(const Vec3& position, const Quat& rotation);
    // The world scale as one vector; exact unless a rotated parent is scaled unevenly.
    Vec3 LossyScale() const;

    // The local-to-world matrix (translation * rotation * scale up the parent chain).
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;

    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    // Rotation only: scale and position do not apply to directions.
    Vec3 TransformDirection(const Vec3& localDirection) const;
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const;

    // The world directions of local +z, +x and +y.
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    // Showing and hiding. A hidden node hides its whole subtree in the
    // hierarchy, but the children keep their own flag for when it is shown again.
    void SetActive(bool active) {
        if (activeSelf_ == active)
            return;
        activeSelf_ = active;
        ShownChanged();
        StillChanged();
    }
    bool ActiveSelf() const { return activeSelf_; }
    // False when the node, any node above it, or its destruction says so. A node of a scene
    // graph keeps the answer until anything in its graph is shown, hidden, moved or destroyed.
    bool ActiveInHierarchy() const;

    // True once the scene graph was told to destroy the node (or a node above
    // it at that time); the node stays readable until the graph frees it.
    bool IsDestroyed() const { return destroyed_; }

    // The component of type T, or nullptr.
    template <class T>
    T* Get() const {
        static_assert(std::is_base_of_v<NodeComponent, T>, "T must derive from NodeComponent");
        return static_cast<T*>(FindComponent(ComponentTypeOf<T>()));
    }

    // Attaches a new T built from args. A node holds at most one component per
    // type: when one is already attached it is returned unchanged and args are
    // not used, so pointers others hold to it stay valid.
    template <class T, class... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<NodeComponent, T>, "T must derive from NodeComponent");
        if (NodeComponent* existing = FindComponent(ComponentTypeOf<T>())) {
            return static_cast<T&>(*existing);
        }
        auto made = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *made;
        AttachComponent(ComponentTypeOf<T>(), std::move(made));
        return ref;
    }

    // Frees the component of type T; false when there was none.
    template <class T>
    bool Remove() {
        return RemoveComponent(ComponentTypeOf<T>());
    }

  private:
    friend class SceneGraph;
    friend class TrackedComponents;

    // A slot's place in the scene graph's list of its kind when that kind is tracked.
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    struct ComponentSlot {
        ComponentTypeId type;
        std::unique_ptr<NodeComponent> component;
        std::size_t listed = kUnlisted;
    };

    NodeComponent* FindComponent(ComponentTypeId type) const;
    ComponentSlot* SlotOf(ComponentTypeId type);
    void AttachComponent(ComponentTypeId type, std::unique_ptr<NodeComponent> component);
    bool RemoveComponent(ComponentTypeId type);

    void MarkDirty();
    void Recompute() const;
    // Tells the graph's nodes that their kept answers to ActiveInHierarchy may be wrong now.
    void ShownChanged() {
        if (shownChanges_ != nullptr)
            ++*shownChanges_;
    }
    // Tells a renderer that keeps a picture of a still object at or under this node that the
    // picture may be out of date.
    void StillChanged() {
        if (holdsStill_ && stillChanges_ != nullptr)
            ++*stillChanges_;
    }
    // Gives the node and its subtree the parent's count of shown changes.
    void ShareShownChanges(std::uint64_t* changes);
    void DetachFromParent();
    // The parent, when it is there and its world pose is no transform; else nullptr.
    const SceneNode* PlainParent() const;

    std::string name_;
    SceneNode* parent_ = nullptr;
    std::vector<SceneNode*> children_;
    // The node that a nullptr parent means; set by the scene graph for its nodes.
    SceneNode* sceneRoot_ = nullptr;
    // The node's place in its scene graph's list, for freeing without a search.
    std::size_t graphIndex_ = 0;

    Vec3 localPosition_{0.0f, 0.0f, 0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};

    mutable glm::mat4 localToWorld_{1.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // Invariant: a stale node has only stale descendants.
    mutable bool dirty_ = true;
    // Whether the cached world pose is exactly no transform at all, as the scene root's usually
    // is: a child of such a node needs no matrix product or inverse.
    mutable bool worldIsIdentity_ = false;

    bool activeSelf_ = true;
    bool destroyed_ = false;
    // The answer of ActiveInHierarchy as it was when the count below stood at shownSeen_.
    mutable bool shownInHierarchy_ = false;
    mutable std::uint64_t shownSeen_ = 0;
    // The scene graph's count of the changes to what is shown; a node shares its parent's. None
    // for a node outside a graph, which walks up to answer every time.
    std::uint64_t* shownChanges_ = nullptr;
    // The scene graph's count of the changes to its still objects (see SceneGraph::WatchStill),
    // and whether this node or one under it is such an object; a node stays watched for life.
    std::uint64_t* stillChanges_ = nullptr;
    bool holdsStill_ = false;
    // The scene graph's lists of the nodes that carry the kinds it tracks; none for a node made
    // outside a graph.
    TrackedComponents* tracked_ = nullptr;

    std::vector<ComponentSlot> components_;
};

}  // namespace rr
