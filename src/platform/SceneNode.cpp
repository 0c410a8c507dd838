/*
 * Ties local poses to world ones in a tree of nodes, along with what is shown and which components
 * a node carries. A setter stores local values and marks the subtree stale through MarkDirty; the
 * next world read that needs the matrix calls Recompute, which brings the parents up to date
 * first. Under a parent with no transform, the products and inverses are mostly skipped.
 * Visibility and still pictures go out of date through counts reached by pointer, which the
 * changing methods raise and readers compare with the value they last saw.
 */
#include "platform/SceneNode.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/TrackedComponents.h"

namespace rr {

namespace {

// Divides a wanted world scale by the new parent's, leaving an axis whose
// parent scale is zero at its wanted value rather than at infinity.
Vec3 DivideScale(const Vec3& wanted, const Vec3& parentScale) {
    Vec3 out = wanted;
    for (int i = 0; i < 3; ++i) {
        // A wanted scale of (2, 2, 2) under a parent scale of (4, 0, 1) gives (0.5, 2, 2).
        if (parentScale[i] != 0.0f)
            out[i] = wanted[i] / parentScale[i];
    }
    return out;
}

// Recompute compares with this exactly. The same rotation with its signs flipped, (-1, 0, 0, 0),
// does not match and takes the full product.
const Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

SceneNode::SceneNode(std::string name) : name_(std::move(name)) {}

SceneNode::~SceneNode() {
    DetachFromParent();
    for (SceneNode* child : children_) {
        // The child keeps its local pose, which now counts as its world pose, so its cached world
        // values no longer hold.
        child->parent_ = nullptr;
        child->MarkDirty();
    }
    // Children this node was hiding may be shown now. Without children, no other node's answer
    // depended on this one.
    if (!children_.empty())
        ShownChanged();
    children_.clear();
}

SceneNode* SceneNode::Child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

SceneNode* SceneNode::FindChild(std::string_view name) const {
    for (SceneNode* child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

bool SceneNode::IsUnder(const SceneNode* ancestor) const {
    if (ancestor == nullptr)
        return false;
    for (const SceneNode* p = parent_; p != nullptr; p = p->parent_) {
        if (p == ancestor)
            return true;
    }
    return false;
}

bool SceneNode::SetParent(SceneNode* parent, bool keepWorldPose) {
    if (parent == nullptr)
        parent = sceneRoot_;
    // Tested before anything is touched, so a refused call leaves the tree as it was.
    if (parent == this || (parent != nullptr && parent->IsUnder(this)))
        return false;
    // The node keeps its place among its siblings here; it is not moved to the end.
    if (parent == parent_)
        return true;

    // The world pose is derived through parent_, so it has to be read, and copied out of the
    // cache, before the node is detached.
    const Vec3 worldPosition = WorldPosition();
    const Quat worldRotation = WorldRotation();
    const Vec3 worldScale = LossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->children_.push_back(this);

    if (keepWorldPose) {
        if (parent_ == nullptr) {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        } else {
            // With a parent at (10, 0, 0) scaled by 2, a world position of (14, 0, 0) becomes the
            // local (2, 0, 0).
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = glm::normalize(glm::inverse(parent_->WorldRotation()) * worldRotation);
            localScale_ = DivideScale(worldScale, parent_->LossyScale());
        }
    }
    // The new parent may be clean while this subtree's cache reflects the old
    // one, so the subtree is marked stale unconditionally.
    dirty_ = false;
    // MarkDirty returns at once on a stale node, which is why the flag is cleared just before.
    MarkDirty();
    // The new count is shared before ShownChanged runs, so the count raised is the one the subtree
    // will compare with.
    if (parent_ != nullptr && parent_->shownChanges_ != shownChanges_)
        ShareShownChanges(parent_->shownChanges_);
    ShownChanged();
    // A watched node's new parents are watched too, as moving or hiding them moves or hides it.
    if (holdsStill_) {
        // The walk can stop at a watched ancestor, because the nodes above it are watched already.
        for (SceneNode* up = parent_; up != nullptr && !up->holdsStill_; up = up->parent_)
            up->holdsStill_ = true;
    }
    StillChanged();
    return true;
}

void SceneNode::ShareShownChanges(std::uint64_t* changes) {
    shownChanges_ = changes;
    for (SceneNode* child : children_)
        child->ShareShownChanges(changes);
}

// Keeps the order of the remaining siblings. Pose and caches are left alone, so a caller that
// keeps the node must mark it stale.
void SceneNode::DetachFromParent() {
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void SceneNode::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    // Reported apart from MarkDirty, which stops early on a node that is already stale.
    StillChanged();
    MarkDirty();
}

void SceneNode::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    StillChanged();
    MarkDirty();
}

void SceneNode::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    StillChanged();
    MarkDirty();
}

// Sets both values with one raised count and one walk of the subtree.
void SceneNode::SetLocalPose(const Vec3& position, const Quat& rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    StillChanged();
    MarkDirty();
}

Vec3 SceneNode::WorldPosition() const {
    // Under a parent that does not transform, the position is the local one, the same value the
    // matrix would hold, so a stale node is not recomputed just to read it.
    if (dirty_ && (parent_ == nullptr || PlainParent() != nullptr))
        return localPosition_;
    const glm::mat4& m = LocalToWorld();
    return Vec3(m[3]);
}

void SceneNode::SetWorldPosition(const Vec3& position) {
    if (parent_ == nullptr || PlainParent() != nullptr) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(parent_->InverseTransformPoint(position));
}

// The reference points into this node, at either the local or the cached rotation, so copy it if
// it must outlast a pose change.
const Quat& SceneNode::WorldRotation() const {
    if (dirty_) {
        if (parent_ == nullptr || PlainParent() != nullptr)
            return localRotation_;
        Recompute();
    }
    return worldRotation_;
}

void SceneNode::SetWorldRotation(const Quat& rotation) {
    if (parent_ == nullptr || PlainParent() != nullptr) {
        SetLocalRotation(glm::normalize(rotation));
        return;
    }
    // World is parent times local, so the parent's inverse goes on the left: under a parent turned
    // 90 degrees about y, a wanted 120 gives a local 30.
    SetLocalRotation(glm::normalize(glm::inverse(parent_->WorldRotation()) * rotation));
}

void SceneNode::SetWorldPose(const Vec3& position, const Quat& rotation) {
    if (parent_ == nullptr) {
        SetLocalPose(position, rotation);
        return;
    }
    SetLocalPose(parent_->InverseTransformPoint(position),
                 glm::normalize(glm::inverse(parent_->WorldRotation()) * rotation));
}

Vec3 SceneNode::LossyScale() const {
    // The world matrix with the world rotation taken out leaves the scale on
    // its diagonal (plus shear from uneven scale under rotation, dropped).
    const glm::mat3 m = glm::mat3_cast(glm::inverse(WorldRotation())) * glm::mat3(LocalToWorld());
    // The diagonal keeps its signs, so a mirrored axis reads as negative; column lengths would
    // lose that.
    return Vec3(m[0][0], m[1][1], m[2][2]);
}

const glm::mat4& SceneNode::LocalToWorld() const {
    if (dirty_)
        Recompute();
    return localToWorld_;
}

glm::mat4 SceneNode::WorldToLocal() const {
    // affineInverse needs a bottom row of (0, 0, 0, 1), which Recompute's matrices have. A zero
    // scale axis has no inverse, hence the determinant test in InverseTransformPoint.
    return glm::affineInverse(LocalToWorld());
}

Vec3 SceneNode::TransformPoint(const Vec3& localPoint) const {
    return Vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

Vec3 SceneNode::InverseTransformPoint(const Vec3& worldPoint) const {
    const glm::mat4& m = LocalToWorld();
    if (glm::determinant(glm::mat3(m)) != 0.0f) {
        return Vec3(glm::affineInverse(m) * glm::vec4(worldPoint, 1.0f));
    }
    // A zero scale axis has no inverse: undo translation, rotation and the
    // other axes' scale, and map the flattened axis to 0.
    const Vec3 local = glm::inverse(WorldRotation()) * (worldPoint - WorldPosition());
    const Vec3 scale = LossyScale();
    Vec3 out(0.0f);
    // For an unrotated node at the origin with scale (2, 0, 1), the world point (4, 5, 6) gives
    // (2, 0, 6).
    for (int i = 0; i < 3; ++i) {
        if (scale[i] != 0.0f)
            out[i] = local[i] / scale[i];
    }
    return out;
}

Vec3 SceneNode::TransformDirection(const Vec3& localDirection) const {
    return WorldRotation() * localDirection;
}

Vec3 SceneNode::InverseTransformDirection(const Vec3& worldDirection) const {
    return glm::inverse(WorldRotation()) * worldDirection;
}

Vec3 SceneNode::Forward() const {
    return WorldRotation() * Vec3(0.0f, 0.0f, 1.0f);
}
Vec3 SceneNode::Right() const {
    return WorldRotation() * Vec3(1.0f, 0.0f, 0.0f);
}
Vec3 SceneNode::Up() const {
    return WorldRotation() * Vec3(0.0f, 1.0f, 0.0f);
}

bool SceneNode::ActiveInHierarchy() const {
    if (shownChanges_ == nullptr) {
        for (const SceneNode* n = this; n != nullptr; n = n->parent_) {
            if (!n->activeSelf_ || n->destroyed_)
                return false;
        }
        return true;
    }
    // The parent shares the count, so its own kept answer serves all its children.
    if (shownSeen_ != *shownChanges_) {
        // The recursion ends at the first ancestor whose answer is current, or at a node that is
        // itself hidden or destroyed.
        shownInHierarchy_ =
            activeSelf_ && !destroyed_ && (parent_ == nullptr || parent_->ActiveInHierarchy());
        shownSeen_ = *shownChanges_;
    }
    return shownInHierarchy_;
}

void SceneNode::MarkDirty() {
    // Descendants of a stale node are stale already, so repeated moves between two reads walk the
    // subtree only once.
    if (dirty_)
        return;
    dirty_ = true;
    for (SceneNode* child : children_)
        child->MarkDirty();
}

const SceneNode* SceneNode::PlainParent() const {
    if (parent_ == nullptr)
        return nullptr;
    // worldIsIdentity_ means something only on a clean node, so a stale parent is recomputed
    // before it is read.
    if (parent_->dirty_)
        parent_->Recompute();
    return parent_->worldIsIdentity_ ? parent_ : nullptr;
}

void SceneNode::Recompute() const {
    // Scaling the rotation's columns multiplies the scale in on the right, so a point is scaled,
    // then rotated, then moved.
    glm::mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = glm::vec4(localPosition_, 1.0f);
    // Under a parent that does not transform, the products would give the local values back
    // unchanged, so they are skipped.
    if (parent_ != nullptr && PlainParent() == nullptr) {
        localToWorld_ = parent_->LocalToWorld() * local;
        worldRotation_ = parent_->WorldRotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    // The test is exact, as a tolerance would drop small offsets from the children. The rotation
    // is tested too, since a sign-flipped identity gives the same matrix but would flip a child's
    // quaternion.
    worldIsIdentity_ = localToWorld_ == glm::mat4(1.0f) && worldRotation_ == kIdentity;
    // PlainParent has made the parent clean by now, so no clean node is left under a stale one.
    dirty_ = false;
}

NodeComponent* SceneNode::FindComponent(ComponentTypeId type) const {
    for (const ComponentSlot& slot : components_) {
        if (slot.type == type)
            return slot.component.get();
    }
    return nullptr;
}

// The result points into components_, so attaching or removing a component can invalidate it.
SceneNode::ComponentSlot* SceneNode::SlotOf(ComponentTypeId type) {
    for (ComponentSlot& slot : components_) {
        if (slot.type == type)
            return &slot;
    }
    return nullptr;
}

// Does not look for a component of the same type: Add has done so, and FindComponent would only
// ever return the first.
void SceneNode::AttachComponent(ComponentTypeId type, std::unique_ptr<NodeComponent> component) {
    component->node_ = this;
    components_.push_back(ComponentSlot{type, std::move(component)});
    if (tracked_ != nullptr)
        tracked_->Attached(*this, type, *components_.back().component, components_.back().listed);
}

bool SceneNode::RemoveComponent(ComponentTypeId type) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->type == type) {
            // Told before the erase, which frees the component and the slot that holds its list
            // place.
            if (tracked_ != nullptr)
                tracked_->Removed(type, it->listed);
            components_.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace rr
