#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/MeshPass.h"
#include "platform/MeshLook.h"
#include "platform/SceneNode.h"
#include "platform/Vec.h"

namespace rr {

// The still objects' looks sorted into squares of the ground, each square with a box round
// the objects in it, so that a frame that queues the still objects visits only the squares
// the view reaches. A large field has a tile on nearly every cell, most of them out of view,
// and a frame that tested every one of them cost as much more as the field was larger.
//
// The squares are sorted from where the objects stood; they are sorted again when the count
// of changes to the still objects or the registered meshes differs from the one they were
// sorted at, or after Forget. An object too large for a square, or of a mesh whose box is
// unknown, is visited on every frame.
class StillLookGrid {
  public:
    struct Entry {
        SceneNode* node;
        MeshLook* look;
    };

    // A square's side in world units: a few cells of the field.
    static constexpr float kSide = 8.0f;
    // At most this many squares along each side of the field; the side grows on a field
    // wider than that.
    static constexpr std::uint32_t kAcross = 64;

    // The squares no longer stand for the looks; the next Update sorts them again.
    void Forget() { current_ = false; }

    // Sorts entries (anything with node and look members) into the squares unless they were
    // sorted at these counts. bounds(mesh, low, high) gives a mesh's box in its own space and
    // false for a mesh it does not know.
    template <class Entries, class Bounds>
    void Update(const Entries& entries, std::uint64_t changes, std::uint64_t meshChanges,
                const Bounds& bounds) {
        if (current_ && changes == changes_ && meshChanges == meshChanges_)
            return;
        placed_.clear();
        always_.clear();
        for (const auto& entry : entries) {
            Vec3 low, high;
            if (!bounds(entry.look->meshId, low, high) ||
                !Place(*entry.node, *entry.look, low, high))
                always_.push_back({entry.node, entry.look});
        }
        Sort();
        changes_ = changes;
        meshChanges_ = meshChanges;
        current_ = true;
    }

    // Calls visit(node, look) for every look whose object may reach into the view, and for
    // some that do not: the objects of a square partly in view, and those visited always.
    template <class Visit>
    void ForEachInView(const glm::mat4& viewProjection, const Visit& visit) const {
        for (const Entry& entry : always_)
            visit(*entry.node, *entry.look);
        glm::vec4 planes[6];
        MeshPass::ViewPlanes(viewProjection, planes);
        for (const Square& square : squares_) {
            if (Outside(square, planes))
                continue;
            for (std::uint32_t i = square.first; i < square.first + square.count; ++i)
                visit(*sorted_[i].node, *sorted_[i].look);
        }
    }

    // How many looks are visited on every frame; for tests.
    std::size_t AlwaysCount() const { return always_.size(); }

  private:
    struct Placed {
        Entry entry;
        Vec3 centre;
        float radius;
        std::uint32_t square;
    };
    struct Square {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        Vec3 low;
        Vec3 high;
    };

    // Takes the object's sphere round its mesh box in the world; false when it is too large
    // for a square or stands nowhere a square can hold.
    bool Place(SceneNode& node, MeshLook& look, const Vec3& low, const Vec3& high);
    void Sort();
    static bool Outside(const Square& square, const glm::vec4 (&planes)[6]);

    bool current_ = false;
    std::uint64_t changes_ = 0;
    std::uint64_t meshChanges_ = 0;
    // Kept between sorts, so that sorting the same looks again allocates nothing.
    std::vector<Placed> placed_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> squareAt_;
    std::vector<Entry> always_;
    std::vector<Entry> sorted_;
    std::vector<Square> squares_;
};

}  // namespace rr
